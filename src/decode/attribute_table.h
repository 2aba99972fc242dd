// attribute_table: one row per user attribute subpacket type (RFC 4880 5.12, RFC 9580
// 5.12): its name, the default's handler and the body --modern reads (uatfunc.cpp).
#pragma once

#include "emit/emit.h"
#include "decode/modern/modern.h"
#include "base.h"

#include <array>

// name: no id where the listing shows the fallback text; handler and modern: nullptr
// where the body is passed over.
struct attribute_type {
    int id;
    emit::named name;
    funcptr handler;
    void (*modern)(frame &s, int body);
};

constexpr int ATTRIBUTE_TYPES = 2;
// By type, for the types below ATTRIBUTE_TYPES; the rest are unknown.
extern const std::array<attribute_type, ATTRIBUTE_TYPES> ATTRIBUTES;
