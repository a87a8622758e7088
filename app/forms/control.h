// What text boxes and buttons share: each is one of the system's own controls, and a stop of its form's Tab key.
#pragma once

#include "app/forms/form.h"

namespace forms {

class Control : public Window {
protected:
    Control(Form& form, const std::wstring& name, const Native& native, const Place& place, int tab);

    Reply Receive(const Message& message) override;
    /// Receives the messages about this control that the system sends to its form.
    virtual Reply ReceiveOwn(const Message&) { return {}; }

private:
    friend class Form;

    Form& form;
};

} // namespace forms
