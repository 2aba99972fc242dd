// base: the two types every layer shares.
#pragma once

using byte = unsigned char;

// The handler type of every dispatch table: takes a body length, reports (emit/emit.h) as it reads.
using funcptr = void (*)(int);
