// Runs the program and an empty window in turn, and prints how fast and how lean the program is beside it.
// With the argument "opening" it prints instead how long the tale takes to open, the first time and later.

#include "app/forms/handles.h"
#include "tests/driver.h"

#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;
// Measures by watching the screen: a clock starts before an action and stops once a screenshot
// shows the expected change. Every figure is taken many times and given as a median, so that a few
// slow runs do not count. The comparison launches both programs in turn, then takes one running
// program through both exercises for the checks and the processor time. The opening of the tale is
// measured on a new process in each run, since only its first opening has to be slow. Runs is odd,
// so the median is a value that was really measured.
constexpr int Runs = 31;

double MillisecondsUntil(Clock::time_point start, const std::function<bool()>& condition) {
    // The clock is read after the wait, so the time includes the last look at the screen.
    Require(Eventually(condition), "the window to be painted");
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes a copy, so sorting leaves the caller's order alone. Of 31 values it gives the one at index
// 15; an empty list is not allowed.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

struct Launches {
    void Add(const wchar_t* file) {
        // Started before the process is created, so that creating it counts as part of the launch.
        const auto start = Clock::now();
        const Process process(file);
        milliseconds.push_back(MillisecondsUntil(start, [&] {
            const RECT spot{120, 510, 121, 511}; // On the button that the main window paints last.
            const std::vector visible = VisibleWindows(process.dwProcessId);
            // Both programs are judged by this one pixel, so the empty window has to show Cyan
            // there too.
            return !visible.empty() && Screenshot(visible[0], spot).At(0, 0) == Cyan;
        }));
        PROCESS_MEMORY_COUNTERS memory;
        // Read while `process` is still in scope and just after the first paint, so both programs
        // are measured at the same stage.
        Require(GetProcessMemoryInfo(process.hProcess, &memory, sizeof memory), "the memory counters");
        mebibytes.push_back(memory.WorkingSetSize / 1048576.0);
    }

    std::vector<double> milliseconds, mebibytes;
};

/// `change` is given the number of the run and makes the next check paint something new into `result`.
double CheckTime(HWND button, const RECT& result, const std::function<void(int)>& change) {
    const HWND window = GetParent(button);
    std::vector<double> times;
    for (int run = 0; run < Runs; ++run) {
        change(run);
        // The change itself may cause painting. If that were still going on, the shot below would
        // be out of date and the time would end on the wrong change.
        WhenStill(window);
        const Screenshot before(window, result);
        const auto start = Clock::now();
        Click(button);
        times.push_back(MillisecondsUntil(start, [&] { return Screenshot(window, result) != before; }));
    }
    return Median(times);
}

double ProcessorMilliseconds(const Process& process) {
    FILETIME created, ended, kernel, user;
    Require(GetThreadTimes(process.hThread, &created, &ended, &kernel, &user), "the thread's times");
    // A FILETIME counts units of 100 nanoseconds, 10,000 to the millisecond. The low words alone
    // reach to about 429 seconds, far more than these runs use.
    return (kernel.dwLowDateTime + user.dwLowDateTime) / 10'000.0;
}

/// From the press in the main window to the painted tale.
double OpeningTime(const Process& program) {
    const HWND button = ButtonOf(program.Await(L"Form1"), L"Вставь пропущенные");
    WhenStill(GetParent(button));
    const auto start = Clock::now();
    Click(button);
    return MillisecondsUntil(start, [&] {
        const std::vector visible = VisibleWindows(program.dwProcessId);
        // The main window may still be the visible one for a while, so the wait is for another
        // window that is also painted.
        return !visible.empty() && visible[0] != GetParent(button) && IsOnScreen(visible[0]);
    });
}

void MeasureOpening() {
    std::vector<double> first, later;
    for (int run = 0; run < Runs; ++run) {
        const Process program;
        first.push_back(OpeningTime(program));
        // Makes sure the tale is ready for the press on its button, outside the measured time.
        program.Await(L"Form3");
        program.Follow(L"BACK", L"Form1");
        later.push_back(OpeningTime(program));
    }
    const forms::Owned<HDC> screen{CreateCompatibleDC(nullptr)};
    std::printf("opening the tale at %d dots per inch: first %.0f ms, later %.0f ms, ratio %.1f\n",
                GetDeviceCaps(screen.get(), LOGPIXELSY), Median(first), Median(later), Median(first) / Median(later));
}

void MeasureAgainstEmptyWindow() {
    Launches empty, ryaba;
    // The two take turns, so that a slow spell of the machine falls on both alike.
    for (int run = 0; run < Runs; ++run) {
        empty.Add(L"empty_window.exe");
        ryaba.Add(L"ryaba.exe");
    }
    const double emptyTime = Median(empty.milliseconds), time = Median(ryaba.milliseconds);
    const double emptyMemory = Median(empty.mebibytes), memory = Median(ryaba.mebibytes);
    std::printf("Medians of %d runs\n", Runs);
    std::printf("launch: %.0f ms, empty window %.0f ms, ratio %.2f\n", time, emptyTime, time / emptyTime);
    std::printf("memory: %.1f MiB, empty window %.1f MiB, %.1f MiB more\n", memory, emptyMemory, memory - emptyMemory);

    const Process program;
    program.Await(L"Form1");
    const HWND quiz = program.Follow(L"Ребусы", L"Form2");
    // The last answer box lies level with the last verdict, so it is found by a point at that
    // height near the left edge.
    const HWND lastAnswer = ChildWindowFromPoint(quiz, {100, LastVerdictArea.top});
    // Odd runs give the right word and even runs an empty box, so every check turns the verdict
    // over. With the same verdict twice, the picture would not change and the wait would fail.
    std::printf("rebus check: %.1f ms\n", CheckTime(ButtonOf(quiz, L"ПРОВЕРЬ СЕБЯ:)"), LastVerdictArea,
                                                    [&](int run) { SetText(lastAnswer, run % 2 ? L"Пылесос" : L""); }));
    program.Follow(L"BACK", L"Form1");
    const HWND tale = program.Follow(L"Вставь пропущенные", L"Form3");
    // The first letter box has no caption to be found by, but it comes directly before the BACK
    // button in the order of the controls.
    const HWND firstBox = GetWindow(ButtonOf(tale, L"BACK"), GW_HWNDPREV);
    std::printf("letter check: %.1f ms\n", CheckTime(ButtonOf(tale, L"ПРОВЕРЬ СЕБЯ!:)"), MarksArea,
                                                     [&](int run) { SetText(firstBox, run % 2 ? L"и" : L""); }));

    // Lets the last painting end first, or it would be counted among the idle seconds.
    WhenStill(tale);
    const double busy = ProcessorMilliseconds(program);
    Sleep(5000);
    std::printf("processor: %.0f ms for all of that, %.0f ms in 5 idle seconds\n", busy,
                ProcessorMilliseconds(program) - busy);
}

} // namespace

int main(int count, char** arguments) {
    SetProcessDPIAware(); // As the program is, so that both count the same pixels.
    // Any other argument is ignored and gives the comparison.
    if (count > 1 && std::string_view(arguments[1]) == "opening")
        MeasureOpening();
    else
        MeasureAgainstEmptyWindow();
}
