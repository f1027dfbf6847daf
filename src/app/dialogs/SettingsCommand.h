#pragma once

class QWidget;

namespace pelmora {

class TZirozuzOvez;

enum TSettingsPage { spLastUsed, spCategories, spAttributes, spDisplay };

/// Shows the settings dialog for the open book and, after OK, puts what was changed into it. True when the
/// window must be rebuilt, and that at once: the book's attributes and categories may now be other objects.
[[nodiscard]] bool EditSettings(QWidget* owner, TZirozuzOvez& document, TSettingsPage page);

} // namespace pelmora
