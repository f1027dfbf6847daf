#pragma once

#include <QImage>

namespace pelmora::menus {

/// The built-in glyphs of the menus, black on transparent, at the screen's pixel ratio.
QImage SubMenuGlyph();
QImage CheckGlyph();
QImage RadioGlyph();

/// A tile of rose-coloured paper.
QImage MenuTexture();

} // namespace pelmora::menus
