// input: the reader chain as a whole (read/input.h).
#include "read/input.h"

#include "read/armor.h"
#include "read/chain.h"
#include "read/inflate.h"

void set_binary() {
    set_top_reader(binary_reader);
}

void set_armor() {
    set_top_reader(armor_reader());
}

void chain_reset() {
    inflate_reset();
    armor_reset();
    chain_top_reset();
}
