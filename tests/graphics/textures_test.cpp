// Texture and font tables: loading, sizing from headers, colour keys, resources, failures.
#include <unistd.h>

#include <cstdlib>
#include <functional>

#include "engine/common/game_path.h"
#include "engine/common/numbers.h"
#include "engine/common/resources.h"
#include "engine/graphics/font.h"
#include "engine/graphics/image_codec.h"
#include "graphics_fixture.h"

// Failures name the sizes rather than their bytes.
void PrintTo(const ImageSize& size, std::ostream* out) {
    *out << size.width << " x " << size.height;
}

namespace {

// Under C++20 a u8 literal is an array of char8_t; the cast lets it be compared with and joined to
// ordinary strings.
const char* Utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

// The start-of-frame segment carries only precision, height, width and a component count; its
// length 0x11 promises component data that never follows, so the bytes serve header sizing only,
// and DecodeJpeg refuses them as checked further down.
Bytes JpegWithFrame(std::uint8_t marker, int width, int height) {
    // SOI, an APP0 stub holding an 0xFF 0xFF pair, then the start of frame.
    Bytes b = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x06, 0xFF, 0xFF, 0x00, 0x00};
    // Height comes before width, each big-endian: for 320 x 200 the bytes run 0x00, 0xC8, 0x01,
    // 0x40.
    const Bytes frame = {0xFF,
                         marker,
                         0x00,
                         0x11,
                         0x08,
                         static_cast<std::uint8_t>(height >> 8),
                         static_cast<std::uint8_t>(height),
                         static_cast<std::uint8_t>(width >> 8),
                         static_cast<std::uint8_t>(width),
                         0x03};
    // Callers that want the frame alone skip the 10 prefix bytes with begin() + 10.
    b.insert(b.end(), frame.begin(), frame.end());
    return b;
}

// An 8 x 8 grey baseline picture as libjpeg writes it (restart markers, optimised tables).
const Bytes kGrayJpeg = {
    0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 0x4A, 0x46, 0x49, 0x46, 0x00, 0x01, 0x01, 0x00, 0x00, 0x01,
    0x00, 0x01, 0x00, 0x00, 0xFF, 0xDB, 0x00, 0x43, 0x00, 0x10, 0x0B, 0x0C, 0x0E, 0x0C, 0x0A, 0x10,
    0x0E, 0x0D, 0x0E, 0x12, 0x11, 0x10, 0x13, 0x18, 0x28, 0x1A, 0x18, 0x16, 0x16, 0x18, 0x31, 0x23,
    0x25, 0x1D, 0x28, 0x3A, 0x33, 0x3D, 0x3C, 0x39, 0x33, 0x38, 0x37, 0x40, 0x48, 0x5C, 0x4E, 0x40,
    0x44, 0x57, 0x45, 0x37, 0x38, 0x50, 0x6D, 0x51, 0x57, 0x5F, 0x62, 0x67, 0x68, 0x67, 0x3E, 0x4D,
    0x71, 0x79, 0x70, 0x64, 0x78, 0x5C, 0x65, 0x67, 0x63, 0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0x08,
    0x00, 0x08, 0x01, 0x01, 0x11, 0x00, 0xFF, 0xC4, 0x00, 0x14, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0xFF, 0xC4, 0x00, 0x1F,
    0x10, 0x00, 0x02, 0x01, 0x02, 0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x01, 0x02, 0x11, 0x03, 0x04, 0x00, 0x06, 0x13, 0x21, 0x22, 0x51, 0x61, 0xFF, 0xDD, 0x00,
    0x04, 0x00, 0x01, 0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x3F, 0x00, 0x1B, 0x24, 0x4B,
    0x1C, 0xB1, 0x72, 0xEE, 0xAA, 0x4D, 0x5A, 0x7A, 0x2A, 0xA5, 0xA2, 0x4B, 0xF1, 0xDB, 0xB8, 0x04,
    0x98, 0xF3, 0x1F, 0xFF, 0xD9,
};
constexpr std::size_t kGrayJpegFrame = 89;  // its start of frame marker

TEST(HeaderSizing, Table) {
    // The same two offsets are read in opposite orders: a DDS holds height at 12 and width at 16,
    // so 64 and 128 size as 128 x 64, while the unknown extension reads 12 as width and 16 as
    // height, giving 33 x 44.
    Bytes dds(128, 0);
    Put32(dds, 12, 64);
    Put32(dds, 16, 128);
    Bytes other(20, 0);
    Put32(other, 12, 33);
    Put32(other, 16, 44);
    // A TGA's sizes are 16-bit at 12 and 14: 131 x 67 here, with a pixel depth of 24 and a
    // descriptor byte after them that a 32-bit read would take into the height.
    Bytes tga(18, 0);
    // Image type 2 is uncompressed true colour in the TGA header.
    tga[2] = 2;
    Put16(tga, 12, 131);
    Put16(tga, 14, 67);
    tga[16] = 24, tga[17] = 0x20;
    // An OS/2 bitmap: a 12-byte header with 16-bit width, height, planes and depth.
    Bytes os2 = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 26, 0, 0, 0, 12, 0, 0, 0};
    // Offset 10 gives 26 for the pixel data, the 14-byte file header plus the 12-byte core header
    // whose size sits at 14; the resize makes room for the four 16-bit fields written next.
    os2.resize(26, 0);
    Put16(os2, 18, 131);
    Put16(os2, 20, 67);
    Put16(os2, 22, 1);
    Put16(os2, 24, 24);
    // A PNG's image header: 300 x 70 big-endian.
    const Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0,  0, 0, 13, 'I', 'H', 'D',
                       'R',  0,   0,   1,   0x2C, 0,    0,    0,    70, 8, 6, 0,  0,   0};
    // An Exif block holding a 160 x 120 thumbnail before the picture's own frame.
    Bytes exif = {0xFF, 0xD8, 0xFF, 0xE1, 0x00, 0x14, 'E', 'x', 'i', 'f', 0, 0, 0xFF, 0xD8};
    // The APP1 length 0x14 covers its own two bytes, the six-byte Exif tag, a nested start of
    // image and the 160 x 120 frame, so a reader that skips segments by length lands on the 640 x
    // 480 frame after it.
    const Bytes thumbnail = JpegWithFrame(0xC0, 160, 120);
    exif.insert(exif.end(), thumbnail.begin() + 10, thumbnail.end());
    const Bytes own = JpegWithFrame(0xC0, 640, 480);
    exif.insert(exif.end(), own.begin() + 10, own.end());
    // Fill bytes before a marker, and stray bytes between segments, as decoders accept them.
    Bytes padded = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x02, 0x12, 0x34, 0xFF, 0xFF};
    const Bytes frame = JpegWithFrame(0xC1, 33, 21);
    // Skipping 11 bytes drops the frame's own 0xFF too, so the 0xFF pair ending `padded` leads
    // into the 0xC1 marker as fill, after an empty APP0 and the stray bytes 0x12, 0x34.
    padded.insert(padded.end(), frame.begin() + 11, frame.end());
    const Bytes bmp = MakeBmp24(100, 60, std::vector<std::uint32_t>(6000, 0));
    const Bytes top_down = MakeBmp24(100, 60, std::vector<std::uint32_t>(6000, 0), true);
    // Height 0x80000000 is the lowest 32-bit value, whose negation overflows; the sizer reports
    // height 0 for it, as its row expects.
    Bytes lowest = bmp;
    Put32(lowest, 22, 0x80000000u);  // a negated height with no positive counterpart
    struct Case {
        const char* name;
        std::string extension;
        Bytes bytes;
        ImageSize size;
    } cases[] = {
        {"bmp", "bmp", bmp, {100, 60}},
        {"top-down bmp", "bmp", top_down, {100, 60}},
        {"bmp of the lowest height", "bmp", lowest, {100, 0}},
        {"dds swaps", "dds", dds, {128, 64}},
        {"baseline jpeg", "jpg", JpegWithFrame(0xC0, 320, 200), {320, 200}},
        {"progressive jpeg", "jpg", JpegWithFrame(0xC2, 17, 9), {17, 9}},
        {"jpeg without a frame", "jpg", {0xFF, 0xD8, 0xFF, 0xC4, 0x00, 0x02, 0xFF, 0xD9}, {0, 0}},
        {"jpeg cut inside its frame",
         "jpg",
         Bytes{0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0x01},
         {0, 0}},
        {"extended sequential jpeg", "jpg", JpegWithFrame(0xC1, 131, 67), {131, 67}},
        {"lossless jpeg", "jpg", JpegWithFrame(0xC3, 5, 3), {5, 3}},
        {"arithmetic jpeg", "jpg", JpegWithFrame(0xC9, 64, 48), {64, 48}},
        {"progressive arithmetic jpeg", "jpg", JpegWithFrame(0xCA, 7, 9), {7, 9}},
        {"jpeg frame after an Exif thumbnail", "jpg", exif, {640, 480}},
        {"jpeg with fill and stray bytes", "jpg", padded, {33, 21}},
        {"jpeg whose scan comes before any frame",
         "jpg",
         {0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x02, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0, 9, 0, 9},
         {0, 0}},
        {"truncated bmp", "bmp", Bytes(bmp.begin(), bmp.begin() + 20), {0, 0}},
        {"truncated dds", "dds", Bytes(dds.begin(), dds.begin() + 14), {0, 0}},
        {"tga", "tga", tga, {131, 67}},
        {"os/2 bmp", "bmp", os2, {131, 67}},
        {"png", "png", png, {300, 70}},
        {"png named bmp", "bmp", png, {300, 70}},
        {"bmp named tga", "tga", bmp, {100, 60}},
        {"jpeg named dds", "dds", JpegWithFrame(0xC0, 320, 200), {320, 200}},
        {"png without its image header", "png", Bytes(png.begin(), png.begin() + 16), {0, 0}},
        {"any other extension", "xyz", other, {33, 44}},
        {"unsigned jpg by its name: the first baseline frame in the bytes",
         "jpg",
         Bytes(exif.begin() + 2, exif.end()),
         {160, 120}},
    };
    // In the renamed rows the bytes' signature decides over the extension; bytes with no signature
    // are read by the extension's layout, as the xyz row and the jpg without its start of image
    // show.
    for (const Case& c : cases) EXPECT_EQ(HeaderSize(c.extension, c.bytes), c.size) << c.name;

    // The core DIB is the OS/2 file minus its 14-byte header, so its 16-bit height sits at 6; -67
    // written as 16 bits marks it top-down and the size still reports 67.
    Bytes core_dib(os2.begin() + 14, os2.end());
    Put16(core_dib, 6, static_cast<std::uint16_t>(-67));  // top-down
    EXPECT_EQ(DibHeaderSize(core_dib), (ImageSize{131, 67}));
    const Bytes dib(bmp.begin() + 14, bmp.end());
    EXPECT_EQ(DibHeaderSize(dib), (ImageSize{100, 60}));
    // Extensions come back lower case, with JPEG folded into jpg.
    EXPECT_EQ(ExtensionOf("dat\\Photo.JPEG"), "jpg");
    EXPECT_EQ(ExtensionOf("dat\\bg.BMP"), "bmp");
}

TEST(Decoders, BmpDepthsAndDdsFormatsGiveTheSamePixels) {
    const std::vector<std::uint32_t> px = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF,
                                           0xFFFFFFFF, 0xFF000000, 0xFF808080};
    // The same six pixels stored bottom-up, top-down and as a 32-bit DDS all decode to one
    // row-major order, top row first.
    auto bottom_up = DecodeBmp(MakeBmp24(3, 2, px));
    auto top_down = DecodeBmp(MakeBmp24(3, 2, px, true));
    ASSERT_TRUE(bottom_up && top_down);
    EXPECT_EQ(bottom_up->pixels, px);
    EXPECT_EQ(top_down->pixels, px);
    auto dds = DecodeDds(MakeDds32(3, 2, px));
    ASSERT_TRUE(dds);
    EXPECT_EQ(dds->pixels, px);

    // An 8-bit palette picture and a 4-bit one (rows padded to four bytes).
    for (int bpp : {8, 4, 1}) {
        const int colors = 1 << bpp;
        // A 54-byte header, `colors` palette entries of four bytes, and two pixel rows each padded
        // to four bytes.
        Bytes b(54 + colors * 4 + 4 * 2, 0);
        b[0] = 'B', b[1] = 'M';
        Put32(b, 10, 54 + colors * 4);
        Put32(b, 14, 40);
        Put32(b, 18, 2);
        Put32(b, 22, 2);
        Put16(b, 26, 1);
        Put16(b, 28, static_cast<std::uint32_t>(bpp));
        // Palette entries are stored blue, green, red, reserved, so 0x0000FF00 reads as pure
        // green; entry 0 stays zero, black.
        Put32(b, 54 + 4, 0x0000FF00);  // palette 1: green
        const std::size_t bits = 54 + colors * 4;
        // Bottom row first: index 1 then 0; top row: 0 then 1.
        const std::uint8_t rows[2] = {static_cast<std::uint8_t>(bpp == 8   ? 1
                                                                : bpp == 4 ? 0x10
                                                                           : 0x80),
                                      static_cast<std::uint8_t>(bpp == 8   ? 0
                                                                : bpp == 4 ? 0x01
                                                                           : 0x40)};
        b[bits] = rows[0];
        // At 8 bits each index is a byte: bottom row 1, 0 at `bits`, top row 0, 1 at `bits` + 4;
        // at 4 and 1 bits the first pixel sits in the highest bits of the row's first byte.
        if (bpp == 8)
            b[bits + 1] = 0, b[bits + 4] = 0, b[bits + 5] = 1;
        else
            b[bits + 4] = rows[1];
        auto image = DecodeBmp(b);
        ASSERT_TRUE(image) << bpp;
        // At(x, y) counts y from the top: the stored bottom row is y 1, green then black, and the
        // top row ends in green.
        EXPECT_EQ(image->At(0, 1), 0xFF00FF00u) << bpp;
        EXPECT_EQ(image->At(1, 1), 0xFF000000u) << bpp;
        EXPECT_EQ(image->At(1, 0), 0xFF00FF00u) << bpp;
    }

    // DXT1: one block, colour 0 red, colour 1 blue, all indices 1 (blue).
    Bytes dxt(128 + 8, 0);
    dxt[0] = 'D', dxt[1] = 'D', dxt[2] = 'S', dxt[3] = ' ';
    Put32(dxt, 12, 4);
    Put32(dxt, 16, 4);
    // Flags 0x4 at 80 say the format is named by the four characters at 84.
    Put32(dxt, 80, 0x4);
    dxt[84] = 'D', dxt[85] = 'X', dxt[86] = 'T', dxt[87] = '1';
    Put16(dxt, 128, 0xF800);
    Put16(dxt, 130, 0x001F);
    // Colour 0 is the greater of the two, so DXT1 is in its four-colour mode, and every 2-bit
    // index 01 picks colour 1 exactly; the corner pixel at 3, 3 decodes as opaque blue.
    Put32(dxt, 132, 0x55555555);
    auto block = DecodeDds(dxt);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->At(3, 3), 0xFF0000FFu);

    const Bytes whole = MakeBmp24(3, 2, px);
    // Sixty bytes hold the 54-byte header but not the two rows of 3 pixels × 3 bytes padded to 12,
    // 24 bytes in all, so the decode is refused; 130 zero bytes lack the DDS signature.
    EXPECT_FALSE(DecodeBmp(Bytes(whole.begin(), whole.begin() + 60)));
    EXPECT_FALSE(DecodeDds(Bytes(130, 0)));
    // A frame with no tables or scan cannot decode, though HeaderSize sizes it.
    EXPECT_FALSE(DecodeJpeg(JpegWithFrame(0xC0, 4, 4)));
}

TEST(Decoders, TgaPlainAndRunLengthAndHeadersThatClaimTooMuch) {
    // 2 x 2, 24-bit, bottom-up: the first stored row is the picture's last.
    Bytes plain(18 + 12, 0);
    plain[2] = 2;
    Put16(plain, 12, 2);
    Put16(plain, 14, 2);
    plain[16] = 24;
    // Each value goes out low byte first, blue, green, red, so 0xFF0000 is red; rows are
    // bottom-up, which puts blue and white on top in the decoded pixels.
    const std::uint32_t stored[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
    for (int i = 0; i < 4; ++i)
        for (int c = 0; c < 3; ++c) plain[18 + i * 3 + c] = (stored[i] >> (8 * c)) & 255;
    auto image = DecodeTga(plain);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixels,
              (std::vector<std::uint32_t>{0xFF0000FF, 0xFFFFFFFF, 0xFFFF0000, 0xFF00FF00}));

    // One run of four red pixels.
    Bytes rle(18 + 4, 0);
    rle[2] = 10;
    Put16(rle, 12, 2);
    Put16(rle, 14, 2);
    rle[16] = 24;
    // Type 10 is run-length true colour: a packet byte with its high bit set repeats the next
    // pixel (0x83 & 0x7F) + 1 = 4 times, and that pixel is stored blue, green, red, so 0xFF at 21
    // is red.
    rle[18] = 0x83, rle[21] = 0xFF;
    image = DecodeImage(rle, "tga");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixels, std::vector<std::uint32_t>(4, 0xFFFF0000u));

    // A header that claims 65535 x 65535 over a few bytes is refused without reserving room
    // for the pixels it claims: the child has far less address space than they would take.
    for (int type : {2, 10}) {
        Bytes huge = type == 2 ? plain : rle;
        Put16(huge, 12, 0xFFFF);
        Put16(huge, 14, 0xFFFF);
#if !defined(__SANITIZE_ADDRESS__)
        // The child limits its address space to 1 GiB, well below the 65535 × 65535 × 4 bytes,
        // about 17 GB, the header claims, and exits 0 only if the decode returns nothing; under
        // AddressSanitizer, whose shadow memory needs far more address space, the child is not
        // run.
        EXPECT_EXIT(
            {
                LimitAddressSpace(std::size_t{1} << 30);
                std::_Exit(DecodeTga(huge) ? 1 : 0);
            },
            ::testing::ExitedWithCode(0), "")
            << type;
#endif
        EXPECT_FALSE(DecodeTga(huge)) << type;
    }
}

TEST(Decoders, JpegDataThatEndsBeforeThePictureIsRefused) {
    // The whole picture decodes to 8 × 8 = 64 pixels, each opaque in its top byte.
    auto whole = DecodeJpeg(kGrayJpeg);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->width, 8);
    EXPECT_EQ(whole->height, 8);
    EXPECT_EQ(whole->pixels.size(), 64u);
    EXPECT_EQ(whole->pixels[0] >> 24, 255u);

    // The same 197 bytes claiming 16384 x 16384: libjpeg would grey-fill a gigabyte of rows.
    Bytes huge = kGrayJpeg;
    // In the frame layout JpegWithFrame builds, five and seven bytes past the marker's leading
    // 0xFF are the high bytes of height and width; 0x40 with a low byte of 0 makes each 0x4000 =
    // 16384, as HeaderSize confirms.
    for (std::size_t at : {kGrayJpegFrame + 5, kGrayJpegFrame + 7})
        huge[at] = 0x40, huge[at + 1] = 0;
    ASSERT_EQ(HeaderSize("jpg", huge), (ImageSize{16384, 16384}));
    // Dropping the last 12 bytes cuts the file short; appending an end-of-image marker to that cut
    // closes the file yet leaves the scan short, and every case must be refused.
    const Bytes cut(kGrayJpeg.begin(), kGrayJpeg.end() - 12);
    Bytes cut_then_end = cut;
    cut_then_end.insert(cut_then_end.end(), {0xFF, 0xD9});
    const struct {
        const char* name;
        const Bytes& bytes;
    } cases[] = {{"claims more", huge}, {"file cut", cut}, {"scan cut", cut_then_end}};
    for (const auto& c : cases) EXPECT_FALSE(DecodeJpeg(c.bytes)) << c.name;
}

TEST(Decoders, ColorKeyMatchesOnlyTheExactColourAndZeroKeysNothing) {
    Image image(3, 1);
    image.pixels = {0xFF00FF00, 0xFF00FE00, 0x00000000};
    // Copied before keying, so the second call sees the untouched pixels.
    Image unkeyed = image;
    // Only the exact 0xFF00FF00 becomes 0: 0xFF00FE00, one step of green away, is kept.
    ApplyColorKey(image, 0xFF00FF00);
    EXPECT_EQ(image.pixels, (std::vector<std::uint32_t>{0, 0xFF00FE00, 0}));
    ApplyColorKey(unkeyed, 0);
    EXPECT_EQ(unkeyed.pixels[0], 0xFF00FF00u);
}

class Textures : public GraphicsWorld {};

TEST_F(Textures, EveryLoadAppendsAnEntryAndReleaseIsOnce) {
    WriteFile("dat/a.bmp", MakeBmp24(100, 60, std::vector<std::uint32_t>(6000, 0xFF123456)));
    DTexture first, second;
    ASSERT_TRUE(first.LoadFromFile("dat\\a.bmp", 0));
    ASSERT_TRUE(second.LoadFromFile("dat\\a.bmp", 0));
    // Loading the same file twice gives two entries, not a shared one.
    EXPECT_NE(first.GetIndex(), second.GetIndex());
    EXPECT_GT(first.GetIndex(), 0);
    EXPECT_EQ(first.GetWidth(), 100);
    EXPECT_EQ(first.GetHeight(), 60);
    const std::size_t entries = gfx->TextureCount();
    // Release zeroes the handle's index yet leaves the table's entry count as it was, and a second
    // release changes nothing more.
    first.Release();
    EXPECT_EQ(first.GetIndex(), 0);
    first.Release();
    EXPECT_EQ(gfx->TextureCount(), entries);
    EXPECT_EQ(gfx->GetTextureData(2)->texture != nullptr, true);
}

TEST_F(Textures, MissingFilesAndResourcesAreReportedAndAppendNothing) {
    DTexture texture;
    const std::size_t entries = gfx->TextureCount();
    EXPECT_FALSE(texture.LoadFromFile("dat\\none.bmp", 0));
    EXPECT_FALSE(texture.LoadFromResource(999, 0));
    EXPECT_EQ(texture.GetIndex(), 0);
    EXPECT_EQ(gfx->TextureCount(), entries);
    // Each failure puts up one box, the file by its game path and the resource by its id.
    ASSERT_EQ(backend.dialogs.boxes.size(), 2u);
    EXPECT_EQ(backend.dialogs.boxes[0].text, Utf8(u8"dat\\none.bmp がありません"));
    EXPECT_EQ(backend.dialogs.boxes[1].text, Utf8(u8"ID 999 がありません"));
}

TEST_F(Textures, ResourcesComeFromTheResourcesFolder) {
    // A bitmap resource is the DIB without its 14-byte file header.
    const Bytes bmp = MakeBmp24(5, 3, std::vector<std::uint32_t>(15, 0xFFFF00FF));
    WriteFile("res/bitmap/526.dib", Bytes(bmp.begin() + 14, bmp.end()));
    WriteFile("res/dds/132.dds", MakeDds32(32, 16, std::vector<std::uint32_t>(512, 0xFF00FF00)));
    DTexture logo, icon;
    // The key 0xFFFF00FF equals every pixel of the bitmap, so its pixels are keyed out to 0.
    ASSERT_TRUE(logo.LoadFromResource(526, 0xFFFF00FF));
    ASSERT_TRUE(icon.LoadFromResource(132, 0));
    EXPECT_EQ(logo.GetWidth(), 5);
    EXPECT_EQ(logo.GetHeight(), 3);
    EXPECT_EQ(icon.GetWidth(), 32);
    EXPECT_EQ(icon.GetHeight(), 16);
    EXPECT_EQ(gfx->GetTextureData(logo.GetIndex())->texture->At(0, 0), 0u);  // keyed out
    Bytes lowest(bmp.begin() + 14, bmp.end());
    // Offset 8 of a DIB is its height, 22 in the file; 0x80000000 still loads and reports height
    // 0, as in the sizing table.
    Put32(lowest, 8, 0x80000000u);
    WriteFile("res/bitmap/527.dib", lowest);
    DTexture odd;
    ASSERT_TRUE(odd.LoadFromResource(527, 0));
    EXPECT_EQ(odd.GetHeight(), 0);
    EXPECT_TRUE(FindResource(ResourceType::Dds, 132).has_value());
    EXPECT_FALSE(FindResource(ResourceType::Dds, 133).has_value());
    // A wave path is lowered, its backslash turned to an underscore, and placed under res/wave.
    EXPECT_EQ(ResourcePath(ResourceType::Wave, "dat\\Select_On.wav"), "res/wave/dat_select_on.wav");
}

// A picture the player replaced with something far larger than any of the game's is refused
// unread, as a file and as a resource: a good picture at its start changes nothing.
TEST_F(Textures, AFileLargerThanAnyPictureIsRefusedUnread) {
    const Bytes bmp = MakeBmp24(5, 3, std::vector<std::uint32_t>(15, 0xFFFF00FF));
    WriteFile("dat/huge.bmp", bmp);
    WriteFile("res/dds/134.dds", MakeDds32(32, 16, std::vector<std::uint32_t>(512, 0xFF00FF00)));
    // truncate extends each file with zero bytes to one byte past kMaxPictureFileBytes, so its
    // size alone causes the refusal, not its contents.
    for (const char* name : {"dat/huge.bmp", "res/dds/134.dds"})
        ASSERT_EQ(::truncate(gamepath::Resolve(name).c_str(),
                             static_cast<off_t>(gamepath::kMaxPictureFileBytes) + 1),
                  0);
    const std::size_t entries = gfx->TextureCount();
    DTexture file, resource;
    EXPECT_FALSE(file.LoadFromFile("dat\\huge.bmp", 0));
    EXPECT_FALSE(resource.LoadFromResource(134, 0));
    EXPECT_EQ(gfx->TextureCount(), entries);
    // FindResource passes over the oversized file as if it were absent.
    EXPECT_FALSE(FindResource(ResourceType::Dds, 134).has_value());
}

TEST_F(Textures, AnUndecodableImageLoadsAndDrawsItsRectangleInTheDrawColour) {
    Bytes junk(40, 0x11);
    // Forty 0x11 bytes with width 4 at 18 and height 2 at 22: the header gives a size, but no
    // pixels decode.
    Put32(junk, 18, 4);
    Put32(junk, 22, 2);
    WriteFile("dat/junk.bmp", junk);
    DTexture texture;
    ASSERT_TRUE(texture.LoadFromFile("dat\\junk.bmp", 0));
    EXPECT_EQ(gfx->GetTextureData(texture.GetIndex())->texture, nullptr);
    Fill(0xFF000000);
    gfx->DrawTexture(1, 1, &texture);
    // With no pixels the draw fills the 4 × 2 rectangle at 1, 1 in white: x 1 to 4 and y 1 to 2
    // turn white, and x 5 stays black.
    EXPECT_EQ(gfx->PixelAt(1, 1), 0xFFFFFFFFu);
    EXPECT_EQ(gfx->PixelAt(4, 2), 0xFFFFFFFFu);
    EXPECT_EQ(gfx->PixelAt(5, 2), 0xFF000000u);
}

// A picture that is there but cannot be decoded still gives its entry, and a box names it as the
// missing one is named: a file by its path on disk (a Japanese name too), a resource by its id.
TEST_F(Textures, AnUndecodablePictureIsNamedInABoxAndStillLoads) {
    Bytes junk_dib(40, 0x11);
    // A DIB's width sits at 4 and its height at 8, so the resource has a size though its bytes are
    // junk.
    Put32(junk_dib, 4, 4);
    Put32(junk_dib, 8, 2);
    // The junk file carries no size at all, and the Japanese-named one only a "BM" signature.
    WriteFile("dat/junk.bmp", Bytes(40, 0x11));
    WriteFile(Utf8(u8"dat/壊れた絵.bmp"), Bytes{'B', 'M', 0, 0});
    WriteFile("res/bitmap/527.dib", junk_dib);
    WriteFile("res/dds/135.dds", Bytes(130, 0));
    const std::string words = Utf8(u8"画像データの読み込みに失敗: ");
    const struct {
        const char* what;
        std::function<bool(DTexture&)> load;
        std::string named;
    } cases[] = {
        {"a file", [](DTexture& t) { return t.LoadFromFile("dat\\junk.bmp", 0); },
         dir_.string() + "/dat/junk.bmp"},
        {"a file with a Japanese name",
         [](DTexture& t) { return t.LoadFromFile("dat/壊れた絵.bmp", 0); },
         dir_.string() + Utf8(u8"/dat/壊れた絵.bmp")},
        {"a bitmap resource", [](DTexture& t) { return t.LoadFromResource(527, 0); }, "ID 527"},
        {"a DDS resource", [](DTexture& t) { return t.LoadFromResource(135, 0); }, "ID 135"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        backend.dialogs.boxes.clear();
        DTexture texture;
        // Each load still reports success and appends an entry without pixels, with exactly one
        // box naming it; boxes are cleared per case so the counts do not mix.
        EXPECT_TRUE(c.load(texture));
        ASSERT_GT(texture.GetIndex(), 0);
        EXPECT_EQ(gfx->GetTextureData(texture.GetIndex())->texture, nullptr);
        ASSERT_EQ(backend.dialogs.boxes.size(), 1u);
        EXPECT_EQ(backend.dialogs.boxes[0].text, words + c.named);
        EXPECT_EQ(backend.dialogs.boxes[0].caption, "Error");
    }
}

TEST_F(Textures, FontsHaveTheirWeightCharsetAndRangeCheckedIndex) {
    const FontDescription bold = MakeFontDescription(24, "標準明朝", true);
    const FontDescription plain = MakeFontDescription(24, "標準明朝", false);
    EXPECT_EQ(bold.weight, 700);
    EXPECT_EQ(plain.weight, 400);
    EXPECT_EQ(bold.charset, 128);
    // The long full-width name is cut short, with byte 30 holding its terminator.
    EXPECT_EQ(MakeFontDescription(10, "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲ", false).face[30],
              '\0');
    // A DFont never created reports index 0 and height 20, the same height as the table's entry 0.
    DFont fresh;
    EXPECT_EQ(fresh.GetIndex(), 0);
    EXPECT_EQ(fresh.GetHeight(), 20);
    DFont font;
    ASSERT_TRUE(font.Create(24, "標準明朝", true));
    // The first created font takes index 1 after the default entry 0; index 7 is past the table
    // and gives null.
    EXPECT_EQ(font.GetIndex(), 1);
    EXPECT_EQ(gfx->GetFontData(0)->description.height, 20);
    EXPECT_EQ(gfx->GetFontData(7), nullptr);
}

TEST(SmallHelpers, TriangleWaveAndIntToString) {
    struct {
        int t, a, b, step, want;
    } cases[] = {{0, 0, 10, 2, 10},  {20, 0, 10, 2, 0}, {39, 0, 10, 2, 9},
                 {40, 0, 10, 2, 10}, {5, 3, 3, 2, 3},   {7, 0, 10, 0, 10}};
    // With a 0, b 10 and step 2 the value starts at b, falls one unit every 2 ticks to 0 at t 20,
    // and climbs back to 9 at t 39 and 10 at t 40; equal ends hold at 3, and step 0 holds at b.
    for (const auto& c : cases)
        EXPECT_EQ(TriangleWave(c.t, c.a, c.b, c.step), c.want) << c.t << " " << c.step;
    // The lowest int is written as -2147483647 - 1 because the literal 2147483648 is too large for
    // int, so -2147483648 would not have int type.
    EXPECT_EQ(IntToString(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(IntToString(42) + IntToString(-7), "42-7");
}

TEST(SmallHelpers, AccessorsReturnTheSameObjectsBeforeTheDevicesStart) {
    // Only a headless backend is installed and no device is started; the accessors and Instance
    // must still point at the one EngineRuntime's members.
    platform::headless::HeadlessBackend backend;
    backend.Install();
    EngineRuntime runtime;
    EXPECT_EQ(GetDirectGraphics(), &runtime.graphics);
    EXPECT_EQ(GetDirectGraphics(), GetDirectGraphics());
    EXPECT_EQ(GetDirectInput(), &runtime.input);
    EXPECT_EQ(CDirectGraphics::Instance(), &runtime.graphics);
}

}  // namespace
