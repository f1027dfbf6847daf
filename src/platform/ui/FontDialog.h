#pragma once

#include "platform/ui/Font.h"

#include <optional>

namespace pelmora {

/// Lets the user choose a font and its colour; nothing when the user cancels. The name stays as it was given
/// unless another family is chosen.
std::optional<TFont> ChooseFont(QWidget* owner, const TFont& font);

} // namespace pelmora
