// inflate: compressed data packets (RFC 4880 5.6) as levels of the reader chain,
// and the chunk reader of packets with partial body lengths.
#pragma once

#include "read/inflater.h"


// Ends the library state of the decompressors of level `from` and above, which
// a decrypted level leaves behind when its plaintext ends inside them.
void inflate_end_above(int from);
// Ends the library state of every level and forgets the levels.
void inflate_reset();
// Told where each chunk length stands (the level, the position as the listing
// shows it), its octets, the chunk's length and whether more chunks follow:
// --offsets keeps them. nullptr: nobody is told.
using chunk_hook = void (*)(int level, uint64_t pos, int octets, uint32_t len, bool more);
void set_chunk_hook(chunk_hook hook);
// A position of the chain, level and pos, as the listing shows it: past the final
// chunk of uncompressed data in chunks, a position of the level below.
void shown_position(int &level, uint64_t &pos);

// The handler of a compressed data packet.
void Compressed_Data_Packet(int len);
// The same for a packet with partial body lengths; len is the first chunk's.
void Compressed_Data_Packet_partial(int len);
