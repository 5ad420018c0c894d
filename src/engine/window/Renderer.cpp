/*
 * Draws the stage as triangles that all take their pixels from one texture. The picture cache
 * fills that texture through Upload. Build collects the triangles at the viewport's scale, Submit
 * hands them to SDL, and ReadCanvas or Present comes after. Whether the renderer accepts
 * premultiplied blending is found out once, at construction, and decides how pixels are uploaded
 * and how batches are blended.
 */
#include "engine/window/Renderer.h"

#include "engine/draw/Sdl.h"

namespace {

constexpr int kWantedTextureSize = 4096;
constexpr SDL_Color kLetterboxColor{0x0B, 0x09, 0x1A, 0xFF};

int UsableTextureSize(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    // The limit is 0 when the query fails or the renderer states none; the wanted size then
    // stands.
    const int limit = std::min(info.max_texture_width, info.max_texture_height);
    return limit > 0 ? std::min(limit, kWantedTextureSize) : kWantedTextureSize;
}

// The result is source + target * (1 - alpha). A texel with colour but no alpha adds light and an
// opaque one covers, so both kinds can share a draw call.
bool TryPremultipliedBlending(SDL_Texture& texture) {
    const SDL_BlendMode mode =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    return SDL_SetTextureBlendMode(&texture, mode) == 0;
}

SDL_Rect WholePixels(const Rect& rect) {
    const glm::ivec2 corner(rect.min);
    // Rounded, because a size that comes out as 799.9999 would lose a pixel if it were cut off.
    const glm::ivec2 size(glm::round(rect.Size()));
    return {corner.x, corner.y, size.x, size.y};
}

}  // namespace

// The members are made in the header's order. Upload uses the texture and the premultiplied flag,
// so both must be there before the picture cache that calls it.
Renderer::Renderer(SDL_Window& window)
    : sdl(Sdl::Own(SDL_CreateRenderer(&window, -1, 0), SDL_DestroyRenderer, "cannot draw in the window")),
      textureSize(UsableTextureSize(*sdl)),
      texture(Sdl::Own(
          SDL_CreateTexture(sdl.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, textureSize, textureSize),
          SDL_DestroyTexture, "cannot make a texture")),
      premultiplied(TryPremultipliedBlending(*texture)),
      pictures(pages, textureSize, std::bind_front(&Renderer::Upload, this)),
      list(pictures, premultiplied) {
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
}

void Renderer::Upload(int x, int y, Pixels pixels) const {
    // SDL's own blend modes multiply by alpha themselves; doing it twice would darken soft edges.
    if (!premultiplied) pixels.Unpremultiply();
    const SDL_Rect place{x, y, pixels.width, pixels.height};
    SDL_UpdateTexture(texture.get(), &place, pixels.texels.data(), pixels.Pitch());
}

Vec2 Renderer::OutputSize() const {
    // At least 1 each way, even if the query fails, because callers divide by sizes that come from
    // this.
    int width = 1, height = 1;
    SDL_GetRendererOutputSize(sdl.get(), &width, &height);
    return glm::max(Vec2(width, height), 1.0f);
}

Rect Renderer::Viewport() const {
    // The tighter direction sets the scale. Were the canvas 100 by 200, an output of 300 by 400
    // would leave room for 3 and 2, so the viewport would be 200 by 400 with its corner at 50, 0.
    const Vec2 room = OutputSize() / kCanvasSize;
    const Vec2 size = kCanvasSize * std::min(room.x, room.y);
    const Vec2 corner = glm::floor(glm::max(OutputSize() - size, 0.0f) / 2.0f);
    return {corner, corner + size};
}

const DrawList& Renderer::Build() {
    list.Build(Viewport().Size().y / kCanvasSize.y);
    return list;
}

void Renderer::Submit() {
    const SDL_Rect viewport = WholePixels(Viewport());
    SDL_RenderSetViewport(sdl.get(), &viewport);
    SDL_SetRenderDrawColor(sdl.get(), kLetterboxColor.r, kLetterboxColor.g, kLetterboxColor.b, kLetterboxColor.a);
    // Clearing ignores the viewport, so the bars beside the canvas get this colour too.
    SDL_RenderClear(sdl.get());

    constexpr int kStride = sizeof(DrawList::Vertex);
    for (const DrawList::Batch& batch : list.Batches()) {
        if (!premultiplied) {
            SDL_SetTextureBlendMode(texture.get(),
                                    batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        }
        const DrawList::Vertex& first = list.Vertices().front();
        // Position, colour and texture coordinates lie interleaved in each vertex, hence the
        // shared stride. Each batch passes all the vertices and picks its own by its range of
        // indices.
        SDL_RenderGeometryRaw(sdl.get(), texture.get(), &first.position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(first.color.data()), kStride, &first.uv.x, kStride,
                              static_cast<int>(list.Vertices().size()), &list.Indices()[batch.firstIndex],
                              static_cast<int>(batch.indexCount), sizeof(int));
    }
}

void Renderer::Finish() const {
    // SDL has no call for this, but a pixel cannot be read any sooner.
    const SDL_Rect place = WholePixels({Viewport().Centre(), Viewport().Centre() + 1.0f});
    Pixels::Rgba pixel{};
    SDL_RenderReadPixels(sdl.get(), &place, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

void Renderer::Present() {
    SDL_RenderPresent(sdl.get());
}

Pixels Renderer::ReadCanvas() const {
    const SDL_Rect viewport = WholePixels(Viewport());
    Pixels pixels(viewport.w, viewport.h);
    if (SDL_RenderReadPixels(sdl.get(), &viewport, SDL_PIXELFORMAT_RGBA32, pixels.texels.data(), pixels.Pitch()) != 0) {
        Sdl::Fail("cannot read the screen");
    }
    // The picture is of an opaque screen, whatever alpha the target holds.
    for (Pixels::Rgba& texel : pixels.texels) texel.a = 255;
    return pixels;
}
