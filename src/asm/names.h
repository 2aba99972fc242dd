// names: the rows of the listing's tables that the disassembler's comments name
// (types.cpp, signature.cpp; under --modern's names where it has them).
#pragma once

#include "emit/emit_types.h"

const emit::named *pub_alg_row(unsigned int type);
const emit::named *hash_alg_row(unsigned int type);
const emit::named *comp_alg_row(unsigned int type);
const emit::named *sig_type_row(unsigned int type);
const emit::named *sym_alg_row(unsigned int type);
