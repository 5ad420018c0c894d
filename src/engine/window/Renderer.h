#pragma once

#include <memory>

#include "engine/draw/DrawList.h"
#include "engine/draw/PictureCache.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

// Draws the stage into a window, letterboxed. On SDL's software renderer, which cannot blend premultiplied alpha, it
// falls back to a draw call for each change of blend.
class Renderer {
public:
    explicit Renderer(SDL_Window& window);

    // Where the canvas lies in the window, in pixels from the top left.
    Rect Viewport() const;
    Vec2 OutputSize() const;
    const AtlasPages& Pages() const { return pages; }

    // The two halves of drawing: collecting the triangles, and handing them to SDL.
    const DrawList& Build();
    void Submit();

    // Waits until all that was submitted has been drawn; for timing it.
    void Finish() const;
    void Present();
    // The canvas as it was last submitted; for use before Present.
    Pixels ReadCanvas() const;

private:
    void Upload(int x, int y, Pixels pixels) const;

    AtlasPages pages;
    std::shared_ptr<SDL_Renderer> sdl;
    int textureSize;
    std::shared_ptr<SDL_Texture> texture;
    bool premultiplied;
    PictureCache pictures;
    DrawList list;
};
