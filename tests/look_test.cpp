// Client areas, where a window opens, the background, the scale, and the choice of a face.

#include "tests/fixture.h"

namespace {

using Look = ProgramFixture;

// Measures real windows and texts: client sizes, the corner a new window takes, what lies beyond
// the picture, the scale and the width of a typeface. The scale is state shared by the whole
// process, so the tests set it before they make the form that is to have it. Where the opening
// place matters, a hook moves the window during its creation, and the form's own correction is
// judged afterwards.
forms::Size ClientSize(HWND window) {
    const RECT client = ClientRect(window);
    return {client.right, client.bottom};
}

TEST_F(Look, WindowsOpenAtTheirExactSizesWithThePictureAtItsOwn) {
    Form1 form1({}, {});
    Form2 form2({});
    Form3 form3({});
    const forms::Pixels picture = Decode(BackgroundPicture);
    const std::pair<Form*, forms::Size> windows[] = {{&form1, {982, 680}}, {&form2, {984, 681}}, {&form3, {984, 680}}};
    for (const auto& [form, size] : windows) {
        const Screenshot shot(Open(*form));
        ASSERT_EQ(ClientSize(form->Handle()), size);
        // The bottom row is compared from edge to edge, since a stretched picture would have other
        // pixels there. Form1 is smaller than the picture of 984 by 681 and cuts it off: its last
        // row is the picture's row 679.
        for (int x = 0, y = size.height - 1; x < size.width; ++x)
            ASSERT_EQ(shot.At(x, y), ColorAt(picture, x, y)) << x;
        form->Hide();
    }
}

// A hook procedure is given no pointer of the caller's, so the test hands it the position through
// this variable.
POINT defaultPosition;

/// Stands in for the cascade of Windows: puts a form at the `defaultPosition` while the system is creating it.
LRESULT CALLBACK GiveDefaultPosition(int event, WPARAM fromThisThread, LPARAM data) {
    const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(data);
    // The hook sees WM_CREATE before the form's window procedure does, so the form finds itself
    // already at the given place. Windows with a parent are left alone, or the form's controls
    // would be moved too.
    if (sent.message == WM_CREATE && !GetParent(sent.hwnd))
        SetWindowPos(sent.hwnd, nullptr, defaultPosition.x, defaultPosition.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    return CallNextHookEx(nullptr, event, fromThisThread, data);
}

// Judged before the window is shown, when no window manager can have helped.
TEST_F(Look, ANewWindowIsMovedOnlyAsFarAsItTakesToShowWhole) {
    RECT work;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    const forms::Size frame = Form::FrameSize();
    // The furthest corner at which Form2 still shows whole. With a work area ending at 1920 and a
    // frame 16 wide, lastX is 1920 - 984 - 16 = 920.
    const int lastX = work.right - 984 - frame.width, lastY = work.bottom - 681 - frame.height;
    const struct {
        double scale;
        POINT given, taken;
    } cases[] = {{1, {130, 104}, {130, 104}},
                 {1, {130, lastY + 30}, {130, lastY}},
                 {1, {lastX + 1, 104}, {lastX, 104}},
                 {1, {work.left - 20, work.top - 20}, {work.left, work.top}},
                 {1.6, {130, 104}, {130, work.top}}}; // Too high for the screen.
    // Bound to this thread, so windows of other programs are not touched.
    const HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, GiveDefaultPosition, nullptr, GetCurrentThreadId());
    for (const auto& [scale, given, taken] : cases) {
        forms::SetScale(scale);
        defaultPosition = given;
        const Form2 form({});
        RECT actual{};
        GetWindowRect(form.Handle(), &actual);
        EXPECT_EQ(std::pair(actual.left, actual.top), std::pair(taken.x, taken.y));
    }
    UnhookWindowsHookEx(hook);
}

TEST_F(Look, TheBackgroundColourShowsOnlyBeyondThePicture) {
    for (const double scale : {1.0, 1.25, 1.43}) {
        forms::SetScale(scale);
        Form2 form({});
        const HWND window = Open(form);
        const auto [width, height] = ClientSize(window);
        const RECT button = PlaceOf(form.Command1.Handle());
        ShowWindow(window, SW_MAXIMIZE);
        const auto isBare = [&](int x, int y) {
            return Screenshot(window, {x, y, x + 1, y + 1}).At(0, 0) == GetSysColor(COLOR_BTNFACE);
        };
        // `width` and `height` are from before maximising, so at scale 1 the columns from 984 and
        // the rows from 681 must be bare, while the pixel at 983, 680 still belongs to the
        // picture. Maximising takes a while to be painted, hence the waiting.
        EXPECT_TRUE(Eventually([&] {
            return isBare(width, height - 1) && isBare(width - 1, height) && !isBare(width - 1, height - 1);
        })) << scale;
        const RECT buttonNow = PlaceOf(form.Command1.Handle());
        EXPECT_TRUE(EqualRect(&buttonNow, &button));
    }
}

TEST_F(Look, TheScaleFollowsTheScreenAsFarAsThereIsRoom) {
    // The resolution asks for dotsPerInch / 96, and the room may lower that: 144 asks for 1.5, but
    // a height of 1000 allows only 1000 / 681, about 1.47. It never goes below 1, neither for the
    // small room nor for 72 dots per inch.
    const struct {
        int dotsPerInch;
        forms::Size room;
        double scale;
    } screens[] = {{96, {1900, 1000}, 1},
                   {120, {1900, 1000}, 1.25},
                   {144, {1900, 1000}, 1000 / 681.0},
                   {144, {1230, 1900}, 1230 / 984.0},
                   {120, {800, 560}, 1},
                   {72, {1900, 1000}, 1}};
    for (const auto& [dotsPerInch, room, scale] : screens)
        EXPECT_DOUBLE_EQ(forms::FittingScale(dotsPerInch, Form2::ClientSize, room), scale);
}

TEST_F(Look, AMissingFaceGivesWayToItsStandInAndNotToTheSystemsSubstitute) {
    const auto width = [](std::initializer_list<forms::Face> faces) {
        return forms::Typeface({faces, 48}).Width(L"Мой проект");
    };
    const int natural = width({{L"Arial"}});
    EXPECT_LT(width({{L"No Such Face"}, {L"Arial", 82}}), natural * 0.9);
    // Liberation Sans has the widths of Arial, so the result is the same whether or not it is
    // installed. The narrower last entry must not be reached.
    EXPECT_EQ(width({{L"Liberation Sans"}, {L"Arial"}, {L"Arial", 82}}), natural);
}

} // namespace
