// The built-in pictures and the icon, by their names in assets/ryaba.rc.
#pragma once

#include "app/forms/form.h"

constexpr forms::Picture BackgroundPicture{L"BackgroundPicture"};
constexpr forms::Picture RebusTitlePicture{L"RebusTitlePicture"};
constexpr forms::Picture WorkbookPicture{L"WorkbookPicture"};
constexpr forms::Picture RebusPicture{L"RebusPicture"};
constexpr forms::Picture HenPicture{L"HenPicture"};
constexpr forms::Picture GoldenEggPicture{L"GoldenEggPicture"};
constexpr forms::Picture OldCouplePicture{L"OldCouplePicture"};

constexpr forms::Icon ProgramIcon{1};
