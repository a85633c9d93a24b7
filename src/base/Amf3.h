#pragma once

#include "base/Bytes.h"
#include "base/Value.h"

namespace vrombo {

/// Decodes the one AMF3 value that `bytes` hold, to their last byte. References become copies, "undefined" becomes
/// null, and an array with named members becomes an object that has the dense part under "0", "1" and so on.
/// Throws an Error for input that is truncated, cyclic, nested too deeply or that unfolds beyond all reason.
Value decodeAmf3(ByteView bytes);

/// Throws an Error for what the format cannot hold: a member with an empty name.
Bytes encodeAmf3(const Value& value);

namespace amf3 {

enum class Marker { Undefined, Null, False, True, Integer, Double, String, XmlDocument, Date, Array, Object };

// The low bits of a header. A clear INLINE bit makes the rest of the header a reference.
inline constexpr unsigned INLINE = 1;
inline constexpr unsigned INLINE_TRAITS = 2;
inline constexpr unsigned EXTERNALIZABLE = 4;
inline constexpr unsigned DYNAMIC = 8;

/// Integers are 29 bits wide: from -INTEGER_LIMIT to INTEGER_LIMIT - 1.
inline constexpr int INTEGER_LIMIT = 1 << 28;

} // namespace amf3
} // namespace vrombo
