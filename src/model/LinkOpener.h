#pragma once

#include <string_view>

namespace pelmora {

/// What the model needs to open a value as a link.
class ILinkOpener {
public:
    virtual ~ILinkOpener() = default;

    virtual bool IsLink(std::string_view text) const = 0;
    virtual void OpenLink(std::string_view link) = 0;
};

/// Opens the values of all attributes; not owned. The program's link opener puts itself here.
inline ILinkOpener* ValueOpener = nullptr;

} // namespace pelmora
