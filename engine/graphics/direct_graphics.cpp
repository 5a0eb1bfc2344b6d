/*
 * Software renderer behind the engine's device-style drawing calls. It draws into a kScreenWidth x
 * kScreenHeight ARGB framebuffer and hands it to the platform window on Present. It keeps tables
 * of textures and fonts that DTexture and DFont refer to by index; texture index 0 is an entry
 * without an image. Each draw call first records a DrawOp when a recorder is attached, then
 * rasterizes unless null_target_ is set. recording_depth_ stops the inner calls made by DrawEffect
 * and DrawText from recording again. draw_state_ rotation and scale are used and reset by
 * DrawTextureRect.
 */
#include "engine/graphics/direct_graphics.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/common/game_path.h"
#include "engine/common/line_break.h"
#include "engine/common/resources.h"
#include "engine/common/sjis.h"
#include "engine/common/system.h"
#include "engine/graphics/glyph_source.h"
#include "engine/graphics/image_codec.h"
#include "engine/graphics/rasterizer.h"
#include "engine/graphics/text_layout.h"
#include "engine/graphics/texture.h"
#include "platform/platform.h"

namespace {

// The instance reached through Instance(). The latest constructor sets it, and it is cleared only
// when that same object is destroyed.
CDirectGraphics* g_instance = nullptr;

// The face of the default font.
constexpr const char kDefaultFace[] = "標準明朝";
constexpr int kDefaultFontHeight = 20;

// The two entry formats UpdateTexture writes into. For any other format it returns true and leaves
// the pixels unchanged.
constexpr int kFormatX8R8G8B8 = 22;
constexpr int kFormatA1R5G5B5 = 25;

// A picture that is there but damaged is named as a damaged sound effect is, so that during the
// start it is a line of the gathered message beside the missing ones.
void ReportUndecodable(const std::string& name) {
    const std::string text = "画像データの読み込みに失敗: " + name;
    ShowMessageBox(text.c_str(), "Error");
}

platform::Window* LiveWindow() {
    // Null when no platform is installed, so each caller skips the window.
    return platform::IsInstalled() ? platform::Current().window : nullptr;
}

}  // namespace

CDirectGraphics::CDirectGraphics()
    : framebuffer_(static_cast<std::size_t>(kScreenWidth) * kScreenHeight, 0xFF000000u) {
    g_instance = this;
}

CDirectGraphics::~CDirectGraphics() {
    if (g_instance == this) g_instance = nullptr;
}

CDirectGraphics* CDirectGraphics::Instance() { return g_instance; }

bool CDirectGraphics::Init(void* window, bool windowed) {
    platform::Window* target = LiveWindow();
    // A window that reaches no screen is no device to draw on.
    if (!target || !target->HasDisplay()) return false;
    window_ = window;
    full_screen_ = windowed ? 0 : 1;
    if (full_screen_) target->SetFullScreen(true);
    // SetLighting only stores the mode, so after the 0, 2, 1 sequence the mode is 1.
    // ToggleFullScreen repeats the same sequence with the stored planes.
    draw_state_.Reset();
    SetLighting(0);
    SetLighting(2);
    SetProjection(1.0f, 1000.0f);
    SetCamera(0.0f, 0.0f, -20.0f, 0.0f, 0.0f, 0.0f);
    SetLighting(1);
    // Entry 0 has no image, so a null or index-0 texture finds an entry and draws no picture.
    if (textures_.empty()) textures_.push_back(std::make_unique<CTextureData>());
    if (!glyphs_) MakeDefaultGlyphSource();
    // The default font is made only when the font table is empty, so a second Init keeps the
    // existing fonts.
    if (fonts_.empty()) default_font_.Create(kDefaultFontHeight, kDefaultFace, false);
    SetClearColorRGB(255, 255, 255);
    initialized_ = true;
    return true;
}

void CDirectGraphics::Release() {
    textures_.clear();
    fonts_.clear();
    // After Release, Init rebuilds texture entry 0 and the default font.
    default_font_ = DFont();
    initialized_ = false;
    reset_pending_ = false;
}

void CDirectGraphics::Clear() {
    // White with zero alpha is the value that leaves the framebuffer untouched.
    if (clear_color_ == 0x00FFFFFFu) return;  // "clear the depth buffer only"
    if (null_target_) return;
    std::fill(framebuffer_.begin(), framebuffer_.end(), clear_color_);
}

void CDirectGraphics::BeginScene() {}
void CDirectGraphics::EndScene() {}

void CDirectGraphics::Present() {
    platform::Window* target = LiveWindow();
    if (!initialized_ || !target) return;
    // A failed present marks a reset, which the next RecoverLostDevice carries out.
    if (!target->Present(framebuffer_.data(), kScreenWidth, kScreenHeight)) reset_pending_ = true;
}

bool CDirectGraphics::RecoverLostDevice() {
    if (!reset_pending_) return false;
    // Recovery runs the rebuild of ToggleFullScreen, which also flips full_screen_. It returns
    // true only when a reset was pending.
    ToggleFullScreen();
    reset_pending_ = false;
    return true;
}

void CDirectGraphics::ToggleFullScreen() {
    // The fonts' renderers go with the old mode and are made again from their descriptions;
    // managed textures survive, default-pool ones come back empty and their owners are told.
    for (auto& font : fonts_) font->renderer.reset();
    for (auto& entry : textures_)
        if (entry->pool == Pool::Default) entry->texture.reset();
    full_screen_ = full_screen_ ? 0 : 1;
    if (platform::Window* target = LiveWindow()) target->SetFullScreen(full_screen_ != 0);
    draw_state_.Reset();
    SetLighting(0);
    SetLighting(2);
    SetProjection(near_, far_);
    SetLighting(1);
    RecreateFontRenderers();
    for (auto& entry : textures_) {
        if (entry->pool != Pool::Default) continue;
        // Default-pool entries come back as blank images of their recorded size, with negative
        // sizes clamped to 0. Owners are told through Changed so they can fill them again.
        entry->texture =
            std::make_unique<Image>(std::max(0, entry->width), std::max(0, entry->height));
        if (entry->owner) entry->owner->Changed();
    }
}

void CDirectGraphics::SetRotation(float degrees, float center_x, float center_y) {
    // Degrees are stored as radians.
    draw_state_.rotation = degrees * kDegreesToRadians;
    draw_state_.center_x = center_x;
    draw_state_.center_y = center_y;
}

void CDirectGraphics::SetProjection(float near_plane, float far_plane) {
    near_ = near_plane;
    far_ = far_plane;
}

void CDirectGraphics::SetCamera(float eye_x, float eye_y, float eye_z, float at_x, float at_y,
                                float at_z) {
    eye_[0] = eye_x;
    eye_[1] = eye_y;
    eye_[2] = eye_z;
    look_at_[0] = at_x;
    look_at_[1] = at_y;
    look_at_[2] = at_z;
}

void CDirectGraphics::SetLighting(int mode) { lighting_ = mode; }

void CDirectGraphics::Record(DrawOp op) {
    // Only calls at depth 0 record: DrawEffect and DrawText raise recording_depth_ around their
    // inner calls, so each outer call leaves exactly one op.
    if (recorder_ && recording_depth_ == 0) recorder_->ops.push_back(std::move(op));
}

const CDirectGraphics::CTextureData* CDirectGraphics::GetTextureData(int index) const {
    // An out-of-range index gives null, and callers then draw nothing.
    if (index < 0 || static_cast<std::size_t>(index) >= textures_.size()) return nullptr;
    return textures_[static_cast<std::size_t>(index)].get();
}

const CDirectGraphics::CFontData* CDirectGraphics::GetFontData(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= fonts_.size()) return nullptr;
    return fonts_[static_cast<std::size_t>(index)].get();
}

void CDirectGraphics::DrawTextureRect(int x, int y, DTexture* texture, int src_x, int src_y,
                                      int src_width, int src_height) {
    const int index = texture ? texture->GetIndex() : 0;
    {
        DrawOp op;
        op.kind = DrawOp::Kind::TextureRect;
        op.x = x;
        op.y = y;
        op.texture = index;
        op.src_x = src_x;
        op.src_y = src_y;
        op.src_width = src_width;
        op.src_height = src_height;
        op.color = draw_state_.color;
        Record(std::move(op));
    }
    // The state is copied and reset before any early return, so the rotation and scale set for
    // this draw never carry over to the next one, even when nothing is drawn.
    const DrawState state = draw_state_;
    draw_state_.Reset();
    const CTextureData* entry = GetTextureData(index);
    if (!entry) return;
    const Image* image = entry->texture.get();
    Quad quad;
    quad.x = x;
    quad.y = y;
    quad.width = src_width;
    quad.height = src_height;
    quad.center_x = x + static_cast<double>(state.center_x);
    quad.center_y = y + static_cast<double>(state.center_y);
    quad.rotation = state.rotation;
    quad.scale_x = state.scale_x;
    quad.scale_y = state.scale_y;
    quad.color = state.color;
    if (image) {
        // A texture whose header gave no size has no texture coordinates: nothing to draw.
        if (entry->width <= 0 || entry->height <= 0) return;
        // Maps source coordinates from the entry's recorded size to the decoded image's size. With
        // a recorded width of 640 and an image width of 1024, ku is 1.6 and src_x 100 gives u0
        // 160.
        const double ku = static_cast<double>(image->width) / entry->width;
        const double kv = static_cast<double>(image->height) / entry->height;
        quad.u0 = src_x * ku;
        quad.u1 = (src_x + src_width) * ku;
        quad.v0 = src_y * kv;
        quad.v1 = (src_y + src_height) * kv;
    }
    // With null_target_ the op is still recorded and the state reset; only the pixels are skipped.
    if (null_target_) return;
    Surface surface{framebuffer_.data(), kScreenWidth, kScreenHeight};
    raster::DrawQuad(surface, image, quad);
}

void CDirectGraphics::DrawTexture(int x, int y, DTexture* texture) {
    // Draws the whole texture at its own size with no rotation, taking the current color. Unlike
    // DrawTextureRect, it does not reset draw_state_.
    if (!texture) return;
    {
        DrawOp op;
        op.kind = DrawOp::Kind::Texture;
        op.x = x;
        op.y = y;
        op.texture = texture->GetIndex();
        op.color = draw_state_.color;
        Record(std::move(op));
    }
    const CTextureData* entry = GetTextureData(texture->GetIndex());
    if (!entry) return;
    Quad quad;
    quad.x = x;
    quad.y = y;
    quad.width = texture->GetWidth();
    quad.height = texture->GetHeight();
    quad.center_x = x;
    quad.center_y = y;
    quad.color = draw_state_.color;
    const Image* image = entry->texture.get();
    if (image) {
        quad.u1 = image->width;
        quad.v1 = image->height;
    }
    if (null_target_) return;
    Surface surface{framebuffer_.data(), kScreenWidth, kScreenHeight};
    raster::DrawQuad(surface, image, quad);
}

void CDirectGraphics::DrawEffect(const DEffect* effect, DTexture* texture) {
    if (!effect) return;
    {
        DrawOp op;
        op.kind = DrawOp::Kind::Effect;
        op.x = effect->x;
        op.y = effect->y;
        op.texture = texture ? texture->GetIndex() : 0;
        op.effect = *effect;
        // Packs the effect's channels into ARGB: alpha 128, red 255, green 0 and blue 0 give
        // 0x80FF0000, which also becomes the color of the inner draw.
        op.color = static_cast<std::uint32_t>(effect->alpha) << 24 |
                   static_cast<std::uint32_t>(effect->red) << 16 |
                   static_cast<std::uint32_t>(effect->green) << 8 | effect->blue;
        Record(op);
        draw_state_.SetColor(op.color);
    }
    ++recording_depth_;
    if (texture) {
        const int image_w = texture->GetWidth(), image_h = texture->GetHeight();
        // kImageSize keeps the texture's own size; any other width or height sets the scale, e.g.
        // an image 64 wide drawn at 128 gives scale 2.
        const int w = effect->width == DEffect::kImageSize ? image_w : effect->width;
        const int h = effect->height == DEffect::kImageSize ? image_h : effect->height;
        // A texture without an image size cannot be scaled: it draws nothing.
        if (image_w > 0 && image_h > 0) {
            draw_state_.SetScale(static_cast<float>(w) / static_cast<float>(image_w),
                                 static_cast<float>(h) / static_cast<float>(image_h));
            // Rotates about the image centre, using integer halves: a width of 65 gives 32.
            SetRotation(effect->rotation, static_cast<float>(image_w / 2),
                        static_cast<float>(image_h / 2));
            DrawTextureRect(effect->x, effect->y, texture, 0, 0, image_w, image_h);
        }
    } else {
        DTexture none;
        // With no texture, the quad takes the effect's own width and height and rotates about
        // their middle; it is drawn through a default DTexture.
        const int w = effect->width, h = effect->height;
        SetRotation(effect->rotation, static_cast<float>(w / 2), static_cast<float>(h / 2));
        DrawTextureRect(effect->x, effect->y, &none, 0, 0, w, h);
    }
    --recording_depth_;
    // Reset again: when the texture has no size nothing was drawn, and the color set above would
    // otherwise remain.
    draw_state_.Reset();
}

void CDirectGraphics::DrawText(int x, int y, const char* text, std::uint32_t argb, DFont* font,
                               unsigned format) {
    // With DT_RIGHT, x is the right edge of a rectangle starting at the screen's left; otherwise
    // the rectangle runs from x to the screen's right edge.
    const TextRect rect = (format & DT_RIGHT) ? TextRect{0, y, x, kScreenHeight}
                                              : TextRect{x, y, kScreenWidth, kScreenHeight};
    // Recorded once here with the caller's x and y. The inner DrawTextRect runs at depth 1 and
    // does not record.
    RecordText(x, y, rect, text, argb, font, format);
    ++recording_depth_;
    DrawTextRect(rect, text, argb, font, format);
    --recording_depth_;
}

void CDirectGraphics::RecordText(int x, int y, const TextRect& rect, const char* text,
                                 std::uint32_t argb, const DFont* font, unsigned format) {
    DrawOp op;
    op.kind = DrawOp::Kind::Text;
    op.x = x;
    op.y = y;
    op.rect = rect;
    op.text = text ? text : "";
    op.color = argb;
    op.font = font ? font->GetIndex() : 0;
    op.format = format;
    Record(std::move(op));
}

int CDirectGraphics::TextWidth(std::string_view text, DFont* font) {
    FontRenderer* renderer = RendererFor(font);
    if (!renderer) return 0;
    int width = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t n = sjis::CharLength(text, pos);
        // The width is the sum of the glyph advances, one per CP932 character.
        width += renderer->GetGlyph(DecodeCp932Char(text.substr(pos, n))).advance;
        pos += n;
    }
    return width;
}

std::size_t CDirectGraphics::LineBreakWithin(std::string_view text, int width, DFont* font,
                                             std::size_t max_bytes) {
    FontRenderer* renderer = RendererFor(font);
    if (!renderer) return text.size();
    std::size_t pos = 0;
    int used = 0;
    for (; pos < text.size();) {
        const std::size_t n = sjis::CharLength(text, pos);
        const int advance = renderer->GetGlyph(DecodeCp932Char(text.substr(pos, n))).advance;
        // Stops before the first character that would pass the width or max_bytes: with a width of
        // 100, five 20-pixel glyphs fit.
        if (pos + n > max_bytes || used + advance > width) break;
        used += advance;
        pos += n;
    }
    if (pos >= text.size()) return text.size();
    // Not inside a name or a word, not before closing punctuation, not after an opening
    // bracket: where the line's rules allow, else where the width ends.
    return static_cast<std::size_t>(line_break::LastBreak(text, static_cast<int>(pos)));
}

FontRenderer* CDirectGraphics::RendererFor(const DFont* font) {
    const CFontData* entry = GetFontData(font ? font->GetIndex() : 0);
    // A font with a bad index or without a renderer falls back to font 0; the result is null only
    // if font 0 has no renderer either.
    if (!entry || !entry->renderer) entry = GetFontData(0);
    return entry ? entry->renderer.get() : nullptr;
}

void CDirectGraphics::DrawTextRect(const TextRect& rect, const char* text, std::uint32_t argb,
                                   DFont* font, unsigned format) {
    RecordText(rect.left, rect.top, rect, text, argb, font, format);
    FontRenderer* renderer = RendererFor(font);
    // Empty text, an alpha of 0, no renderer or a null target draw nothing, but the op is already
    // recorded.
    if (!text || !*text || !renderer || (argb >> 24) == 0 || null_target_) return;
    ClipRect clip{0, 0, kScreenWidth, kScreenHeight};
    // Unless DT_NOCLIP is set, drawing is clipped to the rectangle cut to the screen; with it, to
    // the whole screen.
    if (!(format & DT_NOCLIP))
        clip = {std::max(0, rect.left), std::max(0, rect.top), std::min(kScreenWidth, rect.right),
                std::min(kScreenHeight, rect.bottom)};
    if (clip.left >= clip.right || clip.top >= clip.bottom) return;
    Surface surface{framebuffer_.data(), kScreenWidth, kScreenHeight};
    for (const PlacedGlyph& placed : LayoutText(text, rect, format, *renderer)) {
        const Glyph& g = renderer->GetGlyph(placed.code_point);
        // Glyphs without coverage, such as spaces, only move the layout on.
        if (g.coverage.empty()) continue;
        raster::BlendCoverage(surface, placed.x + g.left, placed.y + g.top, g.coverage.data(),
                              g.width, g.height, argb, clip);
    }
}

bool CDirectGraphics::AppendTexture(DTexture* texture, std::unique_ptr<Image> image, int width,
                                    int height) {
    // The entry at 0 is made here too when Init has not run, so added textures start at index 1.
    if (textures_.empty()) textures_.push_back(std::make_unique<CTextureData>());
    auto entry = std::make_unique<CTextureData>();
    entry->owner = texture;
    if (image) image->UpdateOpaque();
    entry->texture = std::move(image);
    entry->width = width;
    entry->height = height;
    // A texture starts with one reference. ReleaseTexture frees the image at zero but keeps the
    // entry, so later indices never shift.
    entry->ref_count = 1;
    textures_.push_back(std::move(entry));
    texture->width_ = width;
    texture->height_ = height;
    texture->index_ = static_cast<int>(textures_.size() - 1);
    return true;
}

bool CDirectGraphics::CreateTextureFromFile(DTexture* texture, const char* file_name,
                                            std::uint32_t color_key) {
    if (!texture || !file_name) return false;
    std::vector<std::uint8_t> bytes;
    // A missing file and one larger than kMaxPictureFileBytes get the same message, with no
    // caption.
    if (!gamepath::Exists(file_name) ||
        !gamepath::ReadAll(file_name, bytes, gamepath::kMaxPictureFileBytes)) {
        const std::string message = std::string(file_name) + " がありません";
        ShowMessageBox(message.c_str(), nullptr);
        return false;
    }
    const std::string extension = ExtensionOf(file_name);
    // The size is read from the header apart from decoding, so an undecodable picture still has
    // its dimensions.
    const ImageSize size = HeaderSize(extension, bytes);
    std::unique_ptr<Image> image;
    if (auto decoded = DecodeImage(bytes, extension)) {
        ApplyColorKey(*decoded, color_key);
        image = std::make_unique<Image>(std::move(*decoded));
    } else {
        ReportUndecodable(gamepath::ResolveForMessage(file_name));
    }
    // Even undecoded, the entry keeps the header's size, so what draws it finds its rectangle.
    return AppendTexture(texture, std::move(image), size.width, size.height);
}

bool CDirectGraphics::CreateTextureFromResource(DTexture* texture, int resource_id,
                                                std::uint32_t color_key) {
    if (!texture) return false;
    // Only the low 16 bits select the resource; the message shows the full id.
    const int id = resource_id & 0xFFFF;
    // Reads a little-endian 32-bit value, or 0 when the buffer is too short: bytes 80 02 00 00
    // give 640.
    auto read32 = [](const std::vector<std::uint8_t>& b, std::size_t at) {
        if (b.size() < at + 4) return 0;
        return static_cast<int>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 |
                                static_cast<unsigned>(b[at + 3]) << 24);
    };
    std::optional<Image> decoded;
    int width = 0, height = 0;
    if (auto dib = FindResource(ResourceType::Bitmap, id)) {
        const ImageSize size = DibHeaderSize(*dib);
        width = size.width;
        height = size.height;
        decoded = DecodeDib(*dib);
    } else if (auto dds = FindResource(ResourceType::Dds, id)) {
        // In a DDS header, the height is at offset 12 and the width at 16.
        height = read32(*dds, 12);
        width = read32(*dds, 16);
        decoded = DecodeDds(*dds);
    } else {
        const std::string message = "ID " + std::to_string(resource_id) + " がありません";
        ShowMessageBox(message.c_str(), nullptr);
        return false;
    }
    std::unique_ptr<Image> image;
    if (decoded) {
        ApplyColorKey(*decoded, color_key);
        image = std::make_unique<Image>(std::move(*decoded));
    } else {
        ReportUndecodable("ID " + std::to_string(resource_id));
    }
    return AppendTexture(texture, std::move(image), width, height);
}

void CDirectGraphics::ReleaseTexture(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= textures_.size()) return;
    CTextureData& entry = *textures_[static_cast<std::size_t>(index)];
    // The count never goes below zero; at zero the image is freed and the entry kept.
    if (entry.ref_count > 0) --entry.ref_count;
    if (entry.ref_count == 0) entry.texture.reset();
}

bool CDirectGraphics::UpdateTexture(DTexture* texture, const std::uint8_t* pixels, int width,
                                    int height) {
    if (!texture) return false;
    const CTextureData* found = GetTextureData(texture->GetIndex());
    // Fails for a missing entry, an entry without an image, null pixels or a size that is not
    // positive.
    if (!found || !found->texture || !pixels || width <= 0 || height <= 0) return false;
    CTextureData& entry = *textures_[static_cast<std::size_t>(texture->GetIndex())];
    if (entry.format != kFormatX8R8G8B8 && entry.format != kFormatA1R5G5B5) return true;
    Image& image = *entry.texture;
    // 24-bit source rows are padded to a multiple of 4 bytes: a width of 10 takes 30 bytes, padded
    // to 32.
    const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
    // Only the overlap of source and image is copied.
    const int rows = std::min(height, image.height), cols = std::min(width, image.width);
    for (int row = 0; row < rows; ++row) {
        // Source rows run bottom-up: the first one is the texture's last.
        const std::uint8_t* src = pixels + static_cast<std::size_t>(row) * stride;
        const int target = image.height - 1 - row;
        for (int col = 0; col < cols; ++col) {
            // Source pixels are stored as blue, green, red.
            std::uint32_t b = src[col * 3], g = src[col * 3 + 1], r = src[col * 3 + 2];
            if (entry.format == kFormatA1R5G5B5) {
                // Drops the low 3 bits and spreads 0..31 over 0..255: 200 becomes 25, then 205.
                r = (r >> 3) * 255 / 31;
                g = (g >> 3) * 255 / 31;
                b = (b >> 3) * 255 / 31;
            }
            // Alpha is always set to opaque.
            image.At(col, target) = 0xFF000000u | r << 16 | g << 8 | b;
        }
    }
    image.UpdateOpaque();
    return true;
}

void CDirectGraphics::MakeDefaultGlyphSource() {
    if (platform::IsInstalled()) {
        const platform::FontFiles& files = platform::Current().fonts;
        // The FreeType glyph source is used when the platform names either font file; otherwise
        // box glyphs are used.
        if (!files.mincho.empty() || !files.gothic.empty())
            glyphs_ = MakeFreeTypeGlyphSource(files.mincho, files.gothic);
    }
    if (!glyphs_) glyphs_ = MakeBoxGlyphSource();
}

void CDirectGraphics::SetGlyphSource(std::unique_ptr<GlyphSource> source) {
    glyphs_ = std::move(source);
    RecreateFontRenderers();
}

void CDirectGraphics::RecreateFontRenderers() {
    if (!glyphs_) MakeDefaultGlyphSource();
    // Each renderer is rebuilt from its stored description, so font indices stay valid.
    for (auto& font : fonts_) font->renderer = glyphs_->CreateRenderer(font->description);
}

bool CDirectGraphics::AddFont(DFont* font, const FontDescription& description) {
    if (!font) return false;
    if (!glyphs_) MakeDefaultGlyphSource();
    auto entry = std::make_unique<CFontData>();
    entry->description = description;
    entry->renderer = glyphs_->CreateRenderer(description);
    // When no renderer can be made, the table and the DFont's index are left unchanged.
    if (!entry->renderer) return false;
    fonts_.push_back(std::move(entry));
    font->index_ = static_cast<int>(fonts_.size() - 1);
    return true;
}
