#pragma once
#include <cstddef>
#include <vector>

#include "engine/sdl/handles.h"

namespace engine::sdl {

// One frame's drawing, recorded and then issued to the renderer in the order given. When the
// list keeps runs (the software renderer, where the CPU does every copy), the leading run of
// commands that held still over the last frames (a zoo's board under its traffic) is drawn
// once into a picture of the output's size, in the output's pixel format, and copied whole in
// the frames after instead of being blended again each frame; a frame that changes the run
// drops the picture, and the run is drawn directly until it holds still again.
class DrawList {
 public:
  // runFormat: the output's pixel format, or 0 to keep no runs.
  DrawList(SDL_Renderer* renderer, Uint32 runFormat);

  void clear(SDL_Color color);
  // Limits the commands after it to rect; nullptr lifts the limit.
  void clip(const SDL_Rect* rect);
  // The texture (or its part src) drawn into dst, modulated by mod; turned by angle about
  // pivot and flipped when ex, copied plainly when not.
  struct Copy {
    SDL_Texture* texture = nullptr;
    const SDL_Rect* src = nullptr;
    SDL_FRect dst{};
    SDL_Color mod{255, 255, 255, 255};
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    bool ex = false;
    double angle = 0;
    const SDL_FPoint* pivot = nullptr;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
  };
  void copy(const Copy& copy);
  void fill(const SDL_FRect& box, SDL_Color color, SDL_BlendMode blend);
  // Issues the frame recorded since the last call to the renderer.
  void finish();
  // Drops the kept run (its textures may be gone).
  void forget();
  // How many commands of the last frame came from the kept run.
  size_t keptCommands() const { return shownRun_; }

 private:
  struct Command {
    enum class Kind { Clear, Clip, Copy, Fill } kind = Kind::Clear;
    SDL_Texture* texture = nullptr;
    bool hasSrc = false, hasRect = false, ex = false, hasPivot = false;
    SDL_Rect src{}, rect{};  // rect: the clip
    SDL_FRect dst{};
    SDL_Color color{};  // the modulation of a copy, the colour of a clear or a fill
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    double angle = 0;
    SDL_FPoint pivot{};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    bool operator==(const Command& other) const;
  };
  void issue(const Command& command);
  // Draws the run kept for this frame, keeping a new one when the frames held still; returns
  // how many of the frame's commands it stood for.
  size_t drawRun();
  // Draws the frame's first `length` commands into the run's picture, w x h pixels.
  bool keep(size_t length, int w, int h);

  // The fewest leading commands worth keeping as a run.
  static constexpr size_t kMinRun = 4;

  SDL_Renderer* renderer_;
  Uint32 runFormat_;
  std::vector<Command> frame_, last_, run_;
  size_t lastCommon_ = 0;  // the leading commands the last frame had in common with its own last
  size_t shownRun_ = 0;
  TextureHandle runPicture_;
  int runWidth_ = 0, runHeight_ = 0;
};

}  // namespace engine::sdl
