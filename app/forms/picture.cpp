/*
 * Finds an embedded resource, lets the Windows Imaging Component decode its first frame straight
 * from memory, and copies the result into `Pixels`. Each step needs the one before it, and a
 * failing step is reported under the resource's name and the name of the call.
 */
#include "app/forms/picture.h"

#include "app/forms/error.h"
#include "app/forms/win32.h"

#include <wincodec.h>
#include <wrl/client.h>

namespace forms {

using Microsoft::WRL::ComPtr;

Pixels Decode(Picture picture) {
    const auto require = [&](HRESULT result, const wchar_t* call) { Check(SUCCEEDED(result), picture.resource, call); };

    const HRSRC resource =
        Check(FindResourceW(nullptr, picture.resource, RT_RCDATA), picture.resource, L"FindResource");
    void* const jpeg = Check(LockResource(LoadResource(nullptr, resource)), picture.resource, L"LoadResource");

    // Being static, this runs on the first call only; later calls check the stored result again.
    static const HRESULT comStarted = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    require(comStarted, L"CoInitializeEx");
    ComPtr<IWICImagingFactory> factory;
    require(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory)),
            L"CoCreateInstance");

    ComPtr<IWICStream> stream;
    require(factory->CreateStream(&stream), L"CreateStream");
    // The stream reads the resource in place without copying it. That memory stays valid for as
    // long as the executable is loaded.
    require(stream->InitializeFromMemory(static_cast<BYTE*>(jpeg), SizeofResource(nullptr, resource)),
            L"InitializeFromMemory");
    ComPtr<IWICBitmapDecoder> decoder;
    require(factory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand, &decoder),
            L"CreateDecoderFromStream");
    ComPtr<IWICBitmapFrameDecode> frame;
    require(decoder->GetFrame(0, &frame), L"GetFrame");
    ComPtr<IWICBitmapSource> converted;
    // Three bytes in blue, green, red order is the layout of `Pixels`, so the rows can be copied
    // without further work.
    require(WICConvertBitmapSource(GUID_WICPixelFormat24bppBGR, frame.Get(), &converted), L"WICConvertBitmapSource");

    UINT width, height;
    require(converted->GetSize(&width, &height), L"GetSize");
    Pixels pixels({static_cast<int>(width), static_cast<int>(height)});
    // The null rectangle asks for the whole picture. The stride includes the padding: a width of 5
    // gives 15 bytes of colour in a row of 16.
    require(converted->CopyPixels(nullptr, pixels.stride, pixels.bytes.size(), pixels.bytes.data()), L"CopyPixels");
    return pixels;
}

} // namespace forms
