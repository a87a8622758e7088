/*
 * Runs a top-level window: creates it with its picture and icons, paints its surface and moves the
 * focus among its controls. Messages come in through Receive, which answers them itself or hands a
 * control's notices on to that control. Controls and graphics enter themselves in tabOrder and
 * graphics while they are constructed, and controls keep `focused` current, so painting and the
 * Tab key work without knowing the derived form's members.
 */
#include "app/forms/form.h"

#include "app/forms/control.h"
#include "app/forms/error.h"
#include "app/forms/graphic.h"
#include "app/forms/win32.h"

#include <algorithm>

namespace forms {
namespace {

// WS_CLIPCHILDREN keeps the form's own painting from covering its child windows.
constexpr DWORD FormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

const wchar_t* FormClass() {
    // The class is registered when the first form is made, and later forms reuse the atom. A
    // second registration under the same name would fail.
    static const ATOM atom = [] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = L"Form";
        return Check(RegisterClassW(&windowClass), L"Form", L"RegisterClass");
    }();
    return MAKEINTATOM(atom);
}

Rect WithFrame(Size clientSize) {
    const Size frame = Form::FrameSize();
    // Only the client size is in twips; the frame is already in pixels. At scale 1, 14730 by 10200
    // becomes 982 by 680 plus the frame.
    return {0, 0, ToPixels(clientSize.width) + frame.width, ToPixels(clientSize.height) + frame.height};
}

/// Windows cascades new windows down the screen without regard to the taskbar.
void BringIntoWorkArea(const Window& window) {
    MONITORINFO monitor{sizeof monitor, {}, {}, 0};
    if (!GetMonitorInfoW(MonitorFromWindow(window.Handle(), MONITOR_DEFAULTTONEAREST), &monitor))
        return; // The monitor has just been switched off or unplugged.
    RECT native;
    Check(GetWindowRect(window.Handle(), &native), window.Name(), L"GetWindowRect");
    // MovedInto keeps the size, so the two differ only if the window really has to move.
    const Rect given = FromNative(native), whole = MovedInto(given, FromNative(monitor.rcWork));
    if (whole != given)
        Check(MoveWindow(window.Handle(), whole.left, whole.top, whole.Width(), whole.Height(), false), window.Name(),
              L"MoveWindow");
}

Pixels AtNaturalSize(Pixels picture) {
    // A pixel of the picture counts as 15 twips, so at scale 1.5 a picture 100 pixels wide becomes
    // 150 wide.
    const Size size{ToPixels(picture.size.width * TwipsPerPixel), ToPixels(picture.size.height * TwipsPerPixel)};
    return Stretch(std::move(picture), size);
}

/// Decoding and stretching are most of the work of making a form, so forms with the same picture share its pixels.
std::shared_ptr<const Pixels> SharedPixels(Picture picture) {
    // Weak pointers let the pixels go with the last form that uses them. The entry stays behind,
    // expired, and is filled again on the next request.
    static std::map<std::wstring, std::weak_ptr<const Pixels>> inUse;
    std::shared_ptr pixels = inUse[picture.resource].lock();
    if (!pixels)
        inUse[picture.resource] = pixels = std::make_shared<Pixels>(AtNaturalSize(Decode(picture)));
    return pixels;
}

// Pairs BeginPaint with EndPaint even when painting throws. A copy would end the same painting
// twice, so copying is ruled out. A null `hdc` tells that BeginPaint failed.
struct Painting : PAINTSTRUCT {
    explicit Painting(HWND window) : PAINTSTRUCT{}, window(window) { hdc = BeginPaint(window, this); }
    Painting(const Painting&) = delete;
    ~Painting() { EndPaint(window, this); }

    HWND window;
};

} // namespace

Form::Form(const Design& design)
    : Window(design.name, {FormClass(), design.name, FormStyle}, WithFrame(design.clientSize)), design(design),
      picture(SharedPixels(design.picture)) {
    BringIntoWorkArea(*this);
    // Each icon is loaded at the size the system uses for it, rather than scaled from the other.
    for (const auto& [kind, metric] : {std::pair{ICON_BIG, SM_CXICON}, {ICON_SMALL, SM_CXSMICON}}) {
        const int side = GetSystemMetrics(metric);
        const HANDLE icon =
            LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(design.icon.resource), IMAGE_ICON, side, side, 0);
        // WM_SETICON does not take ownership, so `icons` keeps both handles alive for the window.
        icons.emplace_back(static_cast<HICON>(Check(icon, Name(), L"LoadImage")));
        SendMessageW(Handle(), WM_SETICON, kind, reinterpret_cast<LPARAM>(icon));
    }
}

void Form::Show() {
    ShowWindow(Handle(), SW_SHOW);
    CheckAfter(L"Show");
}

void Form::Hide() {
    ShowWindow(Handle(), SW_HIDE);
    CheckAfter(L"Hide");
}

Size Form::FrameSize() {
    RECT frame{};
    Check(AdjustWindowRect(&frame, FormStyle, false), L"Form", L"AdjustWindowRect");
    // The empty rectangle grows outwards, so its left and top turn negative: edges of -8 and 8
    // make a frame width of 16.
    return {frame.right - frame.left, frame.bottom - frame.top};
}

Reply Form::Receive(const Message& message) {
    // The system sends a control's notices to its parent. A child for which From gives null gets
    // an empty reply; the cast relies on the others being Controls.
    const auto passTo = [&](HWND child) {
        auto* const control = static_cast<Control*>(From(child));
        return control ? control->ReceiveOwn(message) : Reply{};
    };
    switch (message.id) {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        return true;  // Paint covers every pixel.
    case WM_SETFOCUS: // The form has been shown, restored or switched to.
        // Returns the focus to the control that had it last, or gives it to the first Tab stop if
        // none has had it yet. A form without stops keeps it.
        if (const std::vector stops = TabStops(); !stops.empty())
            SetFocus(focused ? focused : stops.front());
        return 0;
    case WM_COMMAND:
    case WM_CTLCOLOREDIT:
        return passTo(reinterpret_cast<HWND>(message.lParam));
    case WM_DRAWITEM:
        return passTo(reinterpret_cast<DRAWITEMSTRUCT*>(message.lParam)->hwndItem);
    case WM_CLOSE: // Ends the program, or the hidden forms would keep it alive out of anyone's reach.
        PostQuitMessage(0);
        return 0;
    }
    return {};
}

void Form::Paint() {
    const Painting painting(Handle());
    if (!painting.hdc) {
        ValidateRect(Handle(), nullptr); // Or the system would ask again at once, and for ever.
        paintSkipped = true;
        return;
    }
    // A Canvas cannot be made for an empty area.
    if (IsRectEmpty(&painting.rcPaint))
        return;
    const Rect area = FromNative(painting.rcPaint);
    Canvas canvas(area);
    canvas.Fill(area, design.background);
    canvas.Draw(*picture, 0, 0);
    // Graphics are listed in order of declaration, and the first must lie on top, so it is painted
    // last.
    std::for_each(graphics.rbegin(), graphics.rend(), [&](const Graphic* graphic) { graphic->Paint(canvas); });
    paintSkipped = !canvas.CopyTo(painting.hdc);
}

void Form::TakeTabPosition(int position, HWND control) {
    // emplace leaves a taken position as it is and returns false, which Check turns into an Error
    // while the form is being built.
    Check(tabOrder.emplace(position, control).second, Name(), L"TakeTabPosition");
}

// The map is sorted by position, so the stops come out in Tab order however the members are
// declared. The nulls of labels are left out.
std::vector<HWND> Form::TabStops() const {
    std::vector<HWND> stops;
    for (const auto& [position, control] : tabOrder)
        if (control)
            stops.push_back(control);
    return stops;
}

// IsDialogMessage would follow the stacking order instead, and would close the form on Esc in a multi-line box.
void Form::FocusNeighbour(bool backwards) {
    const std::vector stops = TabStops();
    const std::size_t current = std::ranges::find(stops, focused) - stops.begin();
    // Adding the size less one steps back without going below zero. With three stops, back from 0
    // gives (0 + 2) % 3 = 2, and forward from 2 gives 0. The remainder needs at least one stop,
    // which the calling control itself provides.
    SetFocus(stops[(current + (backwards ? stops.size() - 1 : 1)) % stops.size()]);
}

} // namespace forms
