// The built-in pictures, their stretching, and the icon in the built file.

#include "tests/fixture.h"

namespace {

// Checks the pictures by decoding each one and comparing its size and one telling pixel, and the
// stretching by a tiny picture whose result can be worked out by hand. The icon is read from the
// built file instead: Resource fetches the group and then each image it lists, and RowOverRed
// draws an image and spells out one row as characters. That way transparent and inverted pixels
// are judged as they appear on a background.
TEST(Pictures, DecodeToTheirSizesAndColours) {
    const struct {
        forms::Picture picture;
        forms::Size size;
        POINT spot;
        Rgb color;
    } pictures[] = {
        {BackgroundPicture, {984, 681}, {975, 8}, {47, 76, 82}},  // the dark corner of the sky
        {RebusTitlePicture, {225, 225}, {20, 20}, {14, 71, 178}}, // the blue ground
        {WorkbookPicture, {172, 201}, {2, 140}, {255, 255, 255}},
        {RebusPicture, {550, 227}, {64, 38}, {225, 35, 35}}, // the balloon
        {HenPicture, {250, 178}, {249, 177}, {255, 255, 255}},
        {GoldenEggPicture, {300, 138}, {299, 137}, {255, 255, 255}},
        {OldCouplePicture, {250, 161}, {249, 160}, {255, 255, 255}},
    };
    for (const auto& [picture, size, spot, color] : pictures) {
        SCOPED_TRACE(testing::PrintToString(picture.resource));
        const forms::Pixels pixels = Decode(picture);
        // Has to stop the test here, since the spot may lie outside a picture of another size.
        ASSERT_EQ(pixels.size, size);
        const COLORREF decoded = ColorAt(pixels, spot.x, spot.y);
        // The tolerance of 25 allows for small differences in decoding, yet would still catch red
        // and blue changing places: the blue ground has 14 red and 178 blue.
        EXPECT_NEAR(GetRValue(decoded), color.red, 25);
        EXPECT_NEAR(GetGValue(decoded), color.green, 25);
        EXPECT_NEAR(GetBValue(decoded), color.blue, 25);
    }
}

TEST(Pictures, AreStretchedSmoothlyAcrossAndDown) {
    forms::Pixels picture({2, 2}); // Blue on the right, red at the bottom.
    // The bytes of a pixel run blue, green, red, so index 0 is blue and index 2 is red.
    picture.At(1, 0)[0] = picture.At(1, 1)[0] = picture.At(0, 1)[2] = picture.At(1, 1)[2] = 255;
    const forms::Pixels stretched = Stretch(picture, {5, 3});
    ASSERT_EQ(stretched.size, (forms::Size{5, 3}));
    EXPECT_EQ(ColorAt(stretched, 0, 0), RGB(0, 0, 0));
    EXPECT_EQ(ColorAt(stretched, 4, 0), RGB(0, 0, 255));
    // Corners fall on corners, so column 2 of 5 and row 1 of 3 lie exactly halfway: 127.5 of both
    // colours, rounded to 128.
    EXPECT_EQ(ColorAt(stretched, 2, 1), RGB(128, 0, 128));
    EXPECT_EQ(ColorAt(stretched, 4, 2), RGB(255, 0, 255));
}

std::string Resource(HMODULE file, int number, const wchar_t* type) {
    // The bytes are copied with their length, as they may contain zeros. A resource that is not
    // found gives an empty string.
    const HRSRC resource = FindResourceW(file, MAKEINTRESOURCEW(number), type);
    return resource ? std::string(static_cast<char*>(LoadResource(file, resource)), SizeofResource(file, resource))
                    : "";
}

/// One row of an icon drawn over red: '.' is where the red is left, '~' where it is cyan or inverted to that.
std::string RowOverRed(std::string image, int side, int row) {
    // A COLORREF has red in its lowest byte, so 0x0000FF is the red background and 0xFFFF00 is
    // cyan, its inverse.
    const std::map<COLORREF, char> inks{{0x0000FF, '.'}, {0xFFFF00, '~'}, {0x000000, '#'},
                                        {0xFFFFFF, 'o'}, {0xC0C0C0, '-'}, {0x808080, '%'}};
    const forms::Owned<HICON> icon{
        CreateIconFromResourceEx(reinterpret_cast<BYTE*>(image.data()), image.size(), true, 0x30000, side, side, 0)};
    forms::Canvas canvas({0, 0, side, side});
    canvas.Fill({0, 0, side, side}, Rgb{255, 0, 0});
    DrawIconEx(canvas.Context(), 0, 0, icon.get(), side, side, 0, nullptr, DI_NORMAL);
    std::string drawn;
    // A colour outside the table makes `at` throw, which fails the test.
    for (int x = 0; x < side; ++x)
        drawn += inks.at(GetPixel(canvas.Context(), x, row));
    return drawn;
}

TEST(Icon, HasItsThreeImagesInTheBuiltFile) {
    // Laid out as in the file, where an entry is 14 bytes. The size is split into two words
    // because a single DWORD would be padded to a multiple of four and make the struct 16 bytes
    // long.
    struct Entry {
        BYTE width, height, colors, reserved;
        WORD planes, depth, sizeLow, sizeHigh, number;
    };
    const struct {
        int side, depth;
        std::map<int, std::string> rows;
    } images[] = {
        {32, 1, {{10, "~~~~~#oooo####oooo#####~~~~~~~~~"}, {23, "~~~~~#####oooooooooooo#######~~~"}}},
        {32, 4, {{10, ".....#----####~~~~#####........."}, {23, ".....####-oooooooooooo#%%%%%%..."}}},
        {16, 4, {{6, "..#o-####~~#...."}, {11, "..###-ooooo#%%%."}}},
    };
    // Loaded as data, the program is mapped for its resources and none of its code runs.
    const HMODULE file = LoadLibraryExW(BuiltFile(L"ryaba.exe").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_TRUE(file);
    const std::string group = Resource(file, 1, RT_GROUP_ICON);
    // A header of 6 bytes and three entries of 14 make 48. This must hold before the entries are
    // read from offset 6 on.
    ASSERT_EQ(group.size(), 6 + 3 * sizeof(Entry));
    for (int index = 0; index < 3; ++index) {
        const auto& [side, depth, rows] = images[index];
        const Entry entry = reinterpret_cast<const Entry*>(&group[6])[index];
        const std::string image = Resource(file, entry.number, RT_ICON);
        EXPECT_EQ(std::tuple(entry.number, entry.width, entry.height, entry.depth, entry.sizeLow),
                  std::tuple(30001 + index, side, side, depth, image.size()));
        for (const auto& [row, expected] : rows)
            EXPECT_EQ(RowOverRed(image, side, row), expected);
    }
    FreeLibrary(file);
}

} // namespace
