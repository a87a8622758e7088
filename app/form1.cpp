/*
 * Builds the main window from literals alone: each member is constructed from its own block of
 * values, and the two handlers passed in become the click actions of the two buttons. The form
 * adds no logic of its own.
 */
#include "app/form1.h"

// Members are constructed in the order the header declares them, whatever the order here, and that
// order also decides what lies on top. Tab numbers must differ, because TakeTabPosition throws on
// a repeated one; Command1 has the lowest and so gets the focus first.
Form1::Form1(Handler openRebuses, Handler openTale)
    : Form(Frame(L"Form1", {14730, 10200}, Rgb{0, 0, 0})),

      Text2(*this, {.name = L"Text2",
                    .place = {1680, 240, 10695, 1245},
                    .tab = 3,
                    .text = L"Мой проект на Tarnivel) )",
                    .font = {Narrow, 48},
                    .background = AccentColor}),

      Text1(*this, {.name = L"Text1",
                    .place = {240, 9720, 14175, 420},
                    .tab = 2,
                    .text = L"          Упражнения по русскому языку для школьников: "
                            L"ребусы и сказка «Курочка Ряба»",
                    .font = {SansSerif, 12, Bold},
                    .background = AccentColor}),

      Command2(*this, {.name = L"Command2",
                       .place = {8280, 7560, 4095, 1455},
                       .tab = 1,
                       .caption = L"Вставь пропущенные",
                       .font = {SansSerif, 24, Bold},
                       .background = AccentColor,
                       .click = openTale}),

      Command1(*this, {.name = L"Command1",
                       .place = {1680, 7560, 4095, 1455},
                       .tab = 0,
                       .caption = L"Ребусы",
                       .font = {SansSerif, 24, Bold},
                       .background = AccentColor,
                       .click = openRebuses}),

      Image2(*this, {.place = {8280, 2640, 4095, 3975}, .picture = WorkbookPicture}),
      Image1(*this, {.place = {1680, 3000, 4095, 3615}, .picture = RebusTitlePicture}) {}
