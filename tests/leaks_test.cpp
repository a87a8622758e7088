// Checking, switching and repainting over and over use up no handles and no memory.

#include "tests/fixture.h"

namespace {

struct Usage {
    int gdiHandles = 0, userHandles = 0;
    long long heapBytes = 0;
};

Usage Measure() {
    Usage usage{static_cast<int>(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)),
                static_cast<int>(GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS))};
    // Wine always answers 0, but it knows a handle by its low word alone, so there we can try every one.
    if (usage.gdiHandles == 0)
        for (UINT_PTR handle = 1; handle <= 0xFFFF; ++handle) {
            DWORD owner = 0;
            GetWindowThreadProcessId(reinterpret_cast<HWND>(handle), &owner);
            usage.userHandles += owner == GetCurrentProcessId();
            usage.gdiHandles += GetObjectType(reinterpret_cast<HGDIOBJ>(handle)) != 0;
        }
    std::vector<HANDLE> heaps(64);
    heaps.resize(GetProcessHeaps(heaps.size(), heaps.data()));
    for (const HANDLE heap : heaps)
        for (PROCESS_HEAP_ENTRY block{}; HeapWalk(heap, &block);)
            if (block.wFlags & PROCESS_HEAP_ENTRY_BUSY)
                usage.heapBytes += block.cbData;
    return usage;
}

/// How much more is in use after `rounds` more rounds, once the first few have filled the system's caches.
Usage Growth(int rounds, const std::function<void()>& round) {
    const auto after = [&](int count) {
        while (count--)
            round();
        return Measure();
    };
    const Usage before = after(5), now = after(rounds);
    return {now.gdiHandles - before.gdiHandles, now.userHandles - before.userHandles, now.heapBytes - before.heapBytes};
}

using Leaks = ProgramFixture;

TEST_F(Leaks, AreSeenByTheMeasure) {
    const Usage growth = Growth(10, [] {
        CreateSolidBrush(0);
        CreateWindowW(L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        [[maybe_unused]] char* volatile lost = new char[10'000];
    });
    EXPECT_GE(growth.gdiHandles, 10);
    EXPECT_GE(growth.userHandles, 10);
    EXPECT_GE(growth.heapBytes, 100'000);
}

TEST_F(Leaks, NoneInALongLesson) {
    const auto pushAndPaint = [](const Button& button) {
        Push(button.Handle());
        RedrawWindow(VisibleWindows().at(0), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        Pump();
    };
    Start();
    constexpr int rounds = 50;
    const Usage growth = Growth(rounds, [&] {
        pushAndPaint(Instance<Form1>->Command1);
        pushAndPaint(Instance<Form2>->Command1);
        pushAndPaint(Instance<Form2>->Command2);
        pushAndPaint(Instance<Form1>->Command2);
        Instance<Form3>->LetterBoxes[4].SetText(L"щ"); // Takes a condensed font.
        pushAndPaint(Instance<Form3>->Command6);
        pushAndPaint(Instance<Form3>->Command7);
        pushAndPaint(Instance<Form3>->Command10);
        AwaitWindow(L"Form1");
    });
    EXPECT_LE(growth.gdiHandles, 0);
    EXPECT_LE(growth.userHandles, 0);
    EXPECT_LT(growth.heapBytes, rounds * 16);
}

} // namespace
