// blocks: every armored block of the input, and the text of a clear-signed
// message (--all-blocks; RFC 4880 6.2, 7 and RFC 9580 6.2, 7.1).
#pragma once

// Lists the armored input block after block, each on a fresh reader chain and
// listing state; standard input stands at the first byte of the input.
void list_blocks();

// list_packets (decode/handlers.h, packet.cpp) lists the packets of each block.
