// The main window: a heading, a picture and a button for each exercise, and the credits line.
#pragma once

#include "app/shared/look.h"

class Form1 : public Form {
public:
    Form1(Handler openRebuses, Handler openTale);

    TextBox Text2;
    TextBox Text1;
    Button Command2;
    Button Command1;
    Image Image2;
    Image Image1;
};
