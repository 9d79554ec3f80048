/*
 * Clears the pieces left from the last burst on each enable, then throws count new ones. Each
 * piece is a clone of the first child, moved by a single tween that destroys it at the end.
 */
#include "ui/widgets/Confetti.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Image.h"
#include "ui/widgets/Bindings.h"

namespace vexa {

VEXA_COMPONENT(Confetti, count, delay, colors);

namespace {

constexpr Vec2 reach{640, 240};
constexpr float drag = 3.5f, fallSpeed = 130, sway = 14, fadeShare = 0.25f;

}  // namespace

void Confetti::onEnable() {
    clearRows(object().child(0));
    // Colours are taken in turn: with three, the fourth piece gets the first again. The test for
    // an empty list also avoids a division by zero.
    for (int i = 0; i < count; ++i) throwPiece(colors.empty() ? Color{} : colors[std::size_t(i) % colors.size()]);
}

// A piece is slowed by the air within a second, and then flutters down.
void Confetti::throwPiece(Color color) {
    Random& random = looksRandom();
    const Vec2 thrown = random.insideCircle() * reach;
    const float life = random.range(2.5f, 4.0f), flutter = random.range(5.0f, 11.0f), tilt = random.range(0.0f, 360.0f);

    GameObject& piece = addRow(object().child(0), "Piece");
    Image& image = piece.require<Image>();
    image.color = color;
    // Keeps the piece invisible until the tween first sets its alpha, after the delay.
    image.color.a = 0;
    const auto fly = [=, &piece, &image](float t) {
        const float age = t * life;
        const Vec2 drift{sway * std::sin(age * flutter / 2), -fallSpeed * age};
        // The throw eases out: after one second 1 - exp(-3.5), about 97% of it, is covered, while
        // the fall goes on evenly.
        piece.setLocalPosition({thrown * (1 - std::exp(-drag * age)) + drift, 0});
        piece.setLocalEuler({0, 0, tilt + age * flutter * 15});
        piece.setLocalScale({1, std::abs(std::cos(age * flutter)), 1});
        // Full until the last quarter of the life, then falling to zero: at t = 0.9 the alpha is
        // 0.4.
        image.color.a = std::min(1.0f, (1 - t) / fadeShare);
    };
    tween(piece, life, fly).delay(delay).ease(Ease::Linear).onComplete([&piece] { piece.destroy(); });
}

}  // namespace vexa
