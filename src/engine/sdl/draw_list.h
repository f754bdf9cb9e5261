#pragma once
#include <functional>
#include <vector>

#include "engine/sdl/handles.h"

namespace engine::sdl {

class ChangedAreas;

// One frame's drawing, recorded and then issued to the renderer in the order given. Where the
// output holds each frame until the next is drawn over it (the software renderer's surface,
// where the CPU does every copy), a frame that changed only in places (a zoo's traffic and
// visitors over a still board) is drawn again only in those places. A scroll moves the pixels
// of the frame before and draws what that uncovered and what moved otherwise; a frame that
// changed in most of its area is drawn whole.
class DrawList {
 public:
  // output: the surface the renderer draws into, when it keeps each frame there; none to draw
  // every frame whole.
  explicit DrawList(SDL_Renderer* renderer, std::function<SDL_Surface*()> output = {});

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
  // Forgets the frame before (its textures may be gone): the next frame is drawn whole.
  void forget();
  // The pixels the last frame drew again: the whole output when it was drawn whole.
  long long redrawnPixels() const { return redrawn_; }
  // The areas of the output the last frame changed, when it changed only those; nullptr when
  // the whole output may differ from the frame before.
  const std::vector<SDL_Rect>* changedOnly() const { return changedOnly_ ? &changed_ : nullptr; }

 private:
  struct Command {
    enum class Kind { Clear, Copy, Fill } kind = Kind::Clear;
    SDL_Texture* texture = nullptr;
    // Tells a texture from one made later at the same address.
    const void* serial = nullptr;
    bool hasSrc = false, hasClip = false, ex = false, hasPivot = false;
    SDL_Rect src{}, clip{};
    SDL_FRect dst{};
    SDL_Color color{};  // the modulation of a copy, the colour of a clear or a fill
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    double angle = 0;
    SDL_FPoint pivot{};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    // The pixels the command can touch, and whether a limit cutting through it could change
    // its pixels (a scaled or turned copy, whose sampling starts from its clipped edge).
    SDL_Rect area{};
    bool drawnWhole = false;
    bool operator==(const Command& other) const;
  };
  void add(Command command);
  // Issues the command, limited to its clip and to within when given.
  void issue(const Command& command, const SDL_Rect* within);
  // How far the last frame's pictures moved on screen (a scroll), in whole pixels.
  struct Shift {
    int dx = 0, dy = 0;
    bool none() const { return dx == 0 && dy == 0; }
  };
  // Whether now draws what before drew, moved by shift.
  bool matches(const Command& now, const Command& before, Shift shift) const;
  // The move that most pairs of a changed copy and a like copy in the last frame show; none
  // when no changed copy has a like one.
  Shift likelyShift() const;
  // Where this frame differs from the last moved by shift; false when that is most of the
  // output, or too long to work out.
  bool changedAreas(Shift shift, ChangedAreas& areas) const;
  // Moves the pixels of the frame before on the output by shift; false when it cannot.
  bool move(Shift shift);

  SDL_Renderer* renderer_;
  std::function<SDL_Surface*()> output_;
  std::vector<Command> frame_, last_;
  bool hasClip_ = false;
  SDL_Rect clip_{};
  int width_ = 0, height_ = 0;  // the output's size this frame
  // Whether the output holds the last frame, and at which size.
  bool keptValid_ = false;
  int keptWidth_ = 0, keptHeight_ = 0;
  long long redrawn_ = 0;
  std::vector<SDL_Rect> changed_;
  bool changedOnly_ = false;
};

}  // namespace engine::sdl
