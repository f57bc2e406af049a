#pragma once
// The catalogue's texts are UTF-8 views; the screens show QStrings.

#include <QString>

#include <optional>
#include <string_view>

namespace vf {

// The text as a QString; empty for a row the catalogue does not have.
inline QString u8(std::optional<std::string_view> tekst)
{
    return tekst ? QString::fromUtf8(tekst->data(), static_cast<qsizetype>(tekst->size())) : QString();
}

}  // namespace vf
