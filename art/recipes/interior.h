#pragma once

#include "art/recipes/palette.h"

/// What every indoor room is built from. Things for the floor stand on y = 0. Things for the wall are centred on the
/// origin with their backs on z = 0, so that `.At(x, y, kWallZ)` hangs them.
///
///     Mesh room = RoomShell({.paper = kPink}) + Window({1.2f, 1.3f}, kCoral).At(-1, 2.3f, kWallZ);
namespace chirpo::art {

/// Where a room's back wall stands, behind a pet at the origin.
constexpr float kWallZ = 2.4f;

enum class Wallpaper { Plain, Stripes, Dots, Stars, Hearts };
enum class Wainscot { Panels, Tiles };
enum class Flooring { Planks, Tiles };

struct RoomDef {
    Wallpaper pattern = Wallpaper::Stripes;
    Color paper = 0xFFE9B8, print = 0xFFDC96;
    Wainscot wainscot = Wainscot::Panels;
    Color wainscotColor = 0x9FDCC8;
    float wainscotHeight = 1.05f;
    Flooring flooring = Flooring::Planks;
    /// Tiles alternate between the two; each plank is somewhere between them.
    Color floor = 0xE3A868, otherFloor = 0xD39352;
    /// Centred on x = 0.
    float width = 7, height = 6.5f;
    /// The floor runs from here to the back wall.
    float frontZ = -4;
};
/// A back wall and a floor, open towards the camera.
Mesh RoomShell(const RoomDef& def = {});
/// The two halves of the shell, for a room whose wall and floor are seen apart, as in a mirror.
Mesh RoomWall(const RoomDef& def = {});
Mesh RoomFloor(const RoomDef& def = {});

enum class View { Day, Night };
/// `size` is that of the glass. Clear curtains are left out.
Mesh Window(Vec2 size, Color curtains, View view = View::Day);
/// Only the view of a window of that size, a hair in front of the window's own: to lay night over day.
Mesh WindowView(Vec2 size, View view);

/// An oval of rings, the outermost colour first.
Mesh Rug(Vec2 radii, const std::vector<Color>& rings);
/// `subject` is laid on the canvas: flat shapes about the origin, nearer layers at a lower z.
Mesh FramedPicture(Vec2 size, Color frame, Color canvas, const Mesh& subject);
/// Its top is at y = 0, and it reaches 0.3 out from the wall.
Mesh Shelf(float length, Color color = kWood);
/// A row of upright books, centred, standing on y = 0.
Mesh Books(int count, int seed);
/// About 1 tall.
Mesh PotPlant(Color pot = kCoral, int seed = 1);
/// Pennants on a string that sags between two nails at y = 0.
Mesh Bunting(float length, int flags);

} // namespace chirpo::art
