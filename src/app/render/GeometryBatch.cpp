/*
 * Records drawing as vertices, indices and an ordered list of commands, then replays that list to
 * SDL. Begin empties the record; AddVertex and AddTriangle grow an open run; Use and SetClip close
 * that run through Flush when the texture or clip changes, because one command holds one of each.
 * AddImageQuad adds to the run as well, except that turned or stretched rectangles on a software
 * renderer become copy commands of their own. Fingerprint and Submit read the command list, so an
 * open run counts for neither until Flush has closed it.
 */
#include "app/render/GeometryBatch.h"

#include <cmath>
#include <cstring>

namespace app {

namespace {

// FNV-1a's offset and a 64-bit mix, eight bytes at a time: a frame holds tens of thousands of
// vertices and is hashed every frame.
constexpr std::uint64_t kHashStart = 0xcbf29ce484222325ull;

// Feeding the shifted old hash back in makes the order of the values matter. The multiplier is
// odd, so for a given h two different values of v cannot give the same result.
std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h * 0xff51afd7ed558ccdull;
}

// Takes whole words first, then up to seven left-over bytes in a zeroed word. Mixing in the size
// keeps data that ends in zero bytes apart from shorter data. One 20-byte SDL_Vertex gives two
// words and a tail of four bytes.
std::uint64_t MixBytes(std::uint64_t h, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t v;
        // Copying avoids reading a 64-bit value through a pointer that may not be aligned for it.
        std::memcpy(&v, bytes + i, 8);
        h = Mix(h, v);
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, bytes + i, size - i);
    return Mix(h, tail ^ size);
}

}  // namespace

GeometryBatch::GeometryBatch(SDL_Renderer* renderer) : renderer_(renderer) {
    vertices_.reserve(8192);
    indices_.reserve(16384);
    SDL_RendererInfo info;
    // When SDL cannot describe the renderer this stays false, and pictures go out as triangles.
    isSoftware_ =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Clearing the vectors keeps their capacity, so later frames reuse the memory. A run still open is
// dropped with the rest.
void GeometryBatch::Begin() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    runStart_ = 0;
    runIndexStart_ = 0;
    texture_ = nullptr;
    hasClip_ = false;
}

void GeometryBatch::Use(SDL_Texture* texture) {
    if (texture != texture_) {
        // Must come before the assignment: Flush stamps the run with the current texture_, which
        // is still the one its triangles were built for.
        Flush();
        texture_ = texture;
    }
}

void GeometryBatch::SetClip(const SDL_Rect* clip) {
    // clip_ keeps its old value while clipping is off, so it is compared only when hasClip_ is
    // set.
    const bool same = clip ? (hasClip_ && SDL_RectEquals(clip, &clip_)) : !hasClip_;
    if (same) {
        return;
    }
    Flush();
    hasClip_ = clip != nullptr;
    if (clip) {
        clip_ = *clip;
    }
}

int GeometryBatch::AddVertex(SDL_FPoint position, SDL_Color colour, SDL_FPoint uv) {
    vertices_.push_back({position, colour, uv});
    // Counts from the run's first vertex, since Submit passes SDL a pointer to that vertex. With
    // runStart_ at 100 and 104 vertices stored, the result is 3.
    return static_cast<int>(vertices_.size()) - 1 - runStart_;
}

// The indices must come from AddVertex in the current run. A rejected triangle leaves its vertices
// in place, so indices already handed out keep their meaning.
void GeometryBatch::AddTriangle(int a, int b, int c) {
    // A game-made shape (a VertexWidget) may hold NaN; SDL must never see it.
    for (int i : {a, b, c}) {
        const int at = runStart_ + i;
        const SDL_FPoint& p = vertices_[static_cast<std::size_t>(at)].position;
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            return;
        }
    }
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
}

// The corners go round the outline in order, and the quad is split along a to c. Each half is
// checked by itself, so a NaN in b loses only the first.
void GeometryBatch::AddQuad(int a, int b, int c, int d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

GeometryBatch::Command GeometryBatch::StateCommand(Kind kind) const {
    Command command;
    command.kind = kind;
    command.texture = texture_;
    command.hasClip = hasClip_;
    // Fingerprint hashes the rectangle even without a clip; zeroing it keeps a left-over clip_
    // from making equal frames look different.
    command.clip = hasClip_ ? clip_ : SDL_Rect{0, 0, 0, 0};
    return command;
}

void GeometryBatch::AddImageQuad(SDL_Texture* texture, const SDL_FPoint (&corners)[4], SDL_FRect uv,
                                 SDL_Color colour) {
    const SDL_FPoint& a = corners[0];
    const SDL_FPoint& b = corners[1];
    const SDL_FPoint& c = corners[2];
    const SDL_FPoint& d = corners[3];
    for (const SDL_FPoint& p : corners) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            return;
        }
    }
    if (isSoftware_) {
        // Turned and stretched pictures go through SDL's filtered copy, which smooths them the
        // way a graphics card would; triangles would come out with stepped edges.
        const float wx = b.x - a.x;
        const float wy = b.y - a.y;
        const float hx = d.x - a.x;
        const float hy = d.y - a.y;
        const float width = std::sqrt(wx * wx + wy * wy);
        const float height = std::sqrt(hx * hx + hy * hy);
        // The top and left edges must have length and meet at a right angle: their dot product
        // over both lengths is the cosine, and under 0.001 means within about 0.06 degrees.
        const bool isRectangle =
            width > 0.0f && height > 0.0f && std::fabs(wx * hx + wy * hy) < 1e-3f * width * height;
        int tw = 0;
        int th = 0;
        // A quarter turn (a standing slider) keeps to the triangles: the copy path cannot place
        // the pieces of a turned nine-slice on whole pixels, and the seams would show.
        const bool isQuarterTurn = std::fabs(wx) < 1e-3f * width && std::fabs(hy) < 1e-3f * height;
        if (isRectangle && !isQuarterTurn &&
            SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) == 0) {
            // Commands are drawn in list order, so triangles added earlier must be listed before
            // this copy.
            Flush();
            // With y down, an upright picture has its top edge along +x and its left edge along
            // +y, a positive cross product. A negative one means the corners run the other way
            // round.
            const bool isMirrored = wx * hy - wy * hx < 0.0f;
            const int sx = static_cast<int>(std::lround(uv.x * tw));
            const int sy = static_cast<int>(std::lround(uv.y * th));
            // Rounds both edges and subtracts, so neighbouring parts share a texel edge. For 64
            // texels, uv.x 0.25 and uv.w 0.5 give 16 to 48, a width of 32.
            const SDL_Rect source{sx, sy, static_cast<int>(std::lround((uv.x + uv.w) * tw)) - sx,
                                  static_cast<int>(std::lround((uv.y + uv.h) * th)) - sy};
            if (source.w <= 0 || source.h <= 0) {
                return;
            }
            Command command = StateCommand(Kind::Copy);
            // Replaces the batch's own texture in this command only; texture_ is untouched, so
            // later triangles carry on with it.
            command.texture = texture;
            command.source = source;
            command.colour = colour;
            // A half turn also has a level top edge, but its wx is negative and it needs the
            // turning copy.
            if (!isMirrored && std::fabs(wy) < 1e-3f * width && wx > 0.0f) {
                // Upright: edges on whole pixels, so that the pieces of a nine-sliced panel
                // meet without a gap or a seam.
                const float left = std::round(a.x);
                const float top = std::round(a.y);
                command.target = {left, top, std::round(c.x) - left, std::round(c.y) - top};
            } else {
                // SDL turns the target about its middle when given no centre, so the unturned
                // rectangle is placed round the midpoint of the diagonal.
                const float cx = (a.x + c.x) * 0.5f;
                const float cy = (a.y + c.y) * 0.5f;
                command.kind = Kind::CopyTurned;
                command.target = {cx - width * 0.5f, cy - height * 0.5f, width, height};
                command.angle = std::atan2(wy, wx) * 180.0 / 3.14159265358979;
                // A mirrored quad is the upright picture flipped top to bottom, then turned.
                command.isFlipped = isMirrored;
            }
            commands_.push_back(command);
            return;
        }
    }
    Use(texture);
    const int ia = AddVertex(a, colour, {uv.x, uv.y});
    const int ib = AddVertex(b, colour, {uv.x + uv.w, uv.y});
    const int ic = AddVertex(c, colour, {uv.x + uv.w, uv.y + uv.h});
    const int id = AddVertex(d, colour, {uv.x, uv.y + uv.h});
    AddQuad(ia, ib, ic, id);
}

// A second call in a row changes nothing, as no indices are left since the first. After a run is
// recorded, the next AddVertex returns 0 again.
void GeometryBatch::Flush() {
    const int indexCount = static_cast<int>(indices_.size()) - runIndexStart_;
    const int vertexCount = static_cast<int>(vertices_.size()) - runStart_;
    if (indexCount > 0) {
        Command command = StateCommand(Kind::Geometry);
        command.firstVertex = runStart_;
        command.vertexCount = vertexCount;
        command.firstIndex = runIndexStart_;
        command.indexCount = indexCount;
        commands_.push_back(command);
        runStart_ = static_cast<int>(vertices_.size());
    } else {
        // An empty run (every triangle held NaN) leaves nothing behind.
        vertices_.resize(static_cast<std::size_t>(runStart_));
    }
    runIndexStart_ = static_cast<int>(indices_.size());
}

// Hashes field by field because the padding inside Command has no defined content. Textures enter
// by address, not by their pixels.
std::uint64_t GeometryBatch::Fingerprint() const {
    std::uint64_t h = kHashStart;
    for (const Command& c : commands_) {
        h = Mix(h, static_cast<std::uint64_t>(c.kind));
        h = Mix(h, reinterpret_cast<std::uintptr_t>(c.texture));
        h = Mix(h, c.hasClip);
        h = MixBytes(h, &c.clip, sizeof c.clip);
        if (c.kind == Kind::Geometry) {
            h = MixBytes(h, vertices_.data() + c.firstVertex,
                         static_cast<std::size_t>(c.vertexCount) * sizeof(SDL_Vertex));
            h = MixBytes(h, indices_.data() + c.firstIndex,
                         static_cast<std::size_t>(c.indexCount) * sizeof(int));
        } else {
            h = MixBytes(h, &c.source, sizeof c.source);
            h = MixBytes(h, &c.target, sizeof c.target);
            h = MixBytes(h, &c.angle, sizeof c.angle);
            h = MixBytes(h, &c.colour, sizeof c.colour);
            h = Mix(h, c.isFlipped);
        }
    }
    return h;
}

void GeometryBatch::Submit() {
    bool hasClip = false;
    SDL_Rect clip{0, 0, 0, 0};
    SDL_RenderSetClipRect(renderer_, nullptr);
    for (const Command& c : commands_) {
        // The local copy of the clip mirrors what SDL was last told, so commands sharing a clip
        // cause no further calls.
        if (c.hasClip != hasClip || (hasClip && !SDL_RectEquals(&c.clip, &clip))) {
            hasClip = c.hasClip;
            clip = c.clip;
            SDL_RenderSetClipRect(renderer_, hasClip ? &clip : nullptr);
        }
        switch (c.kind) {
            case Kind::Geometry:
                SDL_RenderGeometry(renderer_, c.texture, vertices_.data() + c.firstVertex,
                                   c.vertexCount, indices_.data() + c.firstIndex, c.indexCount);
                break;
            case Kind::Copy:
            case Kind::CopyTurned:
                SDL_SetTextureColorMod(c.texture, c.colour.r, c.colour.g, c.colour.b);
                SDL_SetTextureAlphaMod(c.texture, c.colour.a);
                if (c.kind == Kind::Copy) {
                    SDL_RenderCopyF(renderer_, c.texture, &c.source, &c.target);
                } else {
                    SDL_RenderCopyExF(renderer_, c.texture, &c.source, &c.target, c.angle, nullptr,
                                      c.isFlipped ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
                }
                // The tint is state of the texture itself, so it is put back to white for whoever
                // draws with the texture next.
                SDL_SetTextureColorMod(c.texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(c.texture, 255);
                break;
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace app
