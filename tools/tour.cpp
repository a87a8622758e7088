// Works through the real program as a pupil would and saves its three windows in the current folder.

#include "tests/driver.h"

#include <wincodec.h>
#include <wrl/client.h>

namespace {

using Microsoft::WRL::ComPtr;

void Must(HRESULT result) {
    // Any success code passes, S_FALSE included, so CoInitialize may also report that COM was
    // already initialised on this thread.
    Require(SUCCEEDED(result), "the screenshot to be saved");
}

// Taking the shot by value gives a modifiable buffer, which WIC's non-const BYTE pointer needs.
void Save(Screenshot shot, const wchar_t* file) {
    ComPtr<IWICImagingFactory> factory;
    Must(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory)));
    ComPtr<IWICBitmap> bitmap;
    // Rows are packed with no padding: a shot 982 pixels wide has a stride of 982 * 4 = 3928
    // bytes.
    const UINT stride = shot.width * sizeof(DWORD);
    Must(factory->CreateBitmapFromMemory(shot.width, shot.height, GUID_WICPixelFormat32bppBGR, stride,
                                         stride * shot.height, reinterpret_cast<BYTE*>(shot.pixels.data()), &bitmap));
    ComPtr<IWICStream> stream;
    Must(factory->CreateStream(&stream));
    Must(stream->InitializeFromFilename(file, GENERIC_WRITE));
    ComPtr<IWICBitmapEncoder> encoder;
    Must(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder));
    Must(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache));
    ComPtr<IWICBitmapFrameEncode> frame;
    Must(encoder->CreateNewFrame(&frame, nullptr));
    Must(frame->Initialize(nullptr));
    Must(frame->WriteSource(bitmap.Get(), nullptr));
    // WIC requires each frame to be committed before its encoder, and the PNG is complete only
    // after both commits.
    Must(frame->Commit());
    Must(encoder->Commit());
}

/// The program paints when it has taken all input, so the window is finished once the last result has changed.
Screenshot Solve(HWND window, std::wstring_view keys, std::wstring_view checkButton, const RECT& lastResult) {
    // Taken before any input, because a baseline captured after the click could already hold the
    // result, and the wait below would then see no change.
    const Screenshot before(window, lastResult);
    Type(keys);
    Click(ButtonOf(window, checkButton));
    Require(Eventually([&] { return Screenshot(window, lastResult) != before; }), "the check to show its result");
    return WhenStill(window);
}

} // namespace

int main() {
    // Save creates its WIC factory through CoCreateInstance, which fails on a thread without COM.
    Must(CoInitialize(nullptr));
    const Process program;
    Save(WhenStill(program.Await(L"Form1")), L"form1.png");
    // Each word follows a tab; the doubled tab after the fourth word passes one stop without
    // typing.
    Save(Solve(program.Follow(L"Ребусы", L"Form2"),
               L"\tШаровары\tДубленка\tМагнитофон\tГамак\t\tКошёлка\tтелевизор\tПылесос", L"ПРОВЕРЬ СЕБЯ:)",
               LastVerdictArea),
         L"form2.png");
    // Form3 is opened from Form1, so the tour has to go back there first.
    program.Follow(L"BACK", L"Form1");
    Save(Solve(program.Follow(L"Вставь пропущенные", L"Form3"),
               L"\tи\tд\tо\tо\tя\tо\tо\tо\tз\tз\tы\tе\tе\tе\tе\tь\tь\tо", L"ПРОВЕРЬ СЕБЯ!:)", MarksArea),
         L"form3.png");
}
