// table_rows: what the tables indexed by an identifier share.
#pragma once

#include "emit/emit.h"

#include <array>
#include <cstddef>

// The private-use rows 100-110 of a table: their texts, "<prefix>100)" to "<prefix>110)",
// made once here, and the rows that point at them.
inline constexpr std::size_t PRIVATE_FIRST = 100, PRIVATE_COUNT = 11;
template <std::size_t N> struct private_texts {
    std::array<std::array<char, N + 4>, PRIVATE_COUNT> text{};
};
template <std::size_t N> constexpr private_texts<N> private_texts_of(const char (&prefix)[N]) {
    private_texts<N> r{};
    for (std::size_t i = 0; i < PRIVATE_COUNT; i++) {
        auto &t = r.text[i];
        for (std::size_t k = 0; k + 1 < N; k++)
            t[k] = prefix[k];
        std::size_t id = PRIVATE_FIRST + i;
        t[N - 1] = static_cast<char>('0' + id / 100);
        t[N] = static_cast<char>('0' + id / 10 % 10);
        t[N + 1] = static_cast<char>('0' + id % 10);
        t[N + 2] = ')';
    }
    return r;
}
template <std::size_t M, std::size_t N>
constexpr void put_private(std::array<emit::named, M> &t, const private_texts<N> &texts) {
    for (std::size_t i = 0; i < PRIVATE_COUNT; i++)
        t[PRIVATE_FIRST + i] = {"private", texts.text[i].data()};
}

// Row i of a table indexed by an identifier stands for identifier i.
template <typename Row, std::size_t N> constexpr bool rows_in_order(const std::array<Row, N> &t) {
    for (std::size_t i = 0; i < N; i++)
        if (t[i].id != static_cast<int>(i)) return false;
    return true;
}

// One identifier's names: the listing's (no text: it has none) and, where --modern names
// it otherwise, that one. A row is a power of two long, found with one shift.
struct alignas(64) named_row {
    int id;
    emit::named name;
    emit::named modern = {};
};

// The name a listing gives an identifier, nullptr beyond the table or where it has none.
template <typename Row, std::size_t N>
constexpr const emit::named *row_name(const std::array<Row, N> &t, unsigned int id, bool modern) {
    if (id >= N) return nullptr;
    const Row &r = t[id];
    if (modern && r.modern.text) return &r.modern;
    return r.name.text ? &r.name : nullptr;
}

template <typename Row, std::size_t M, std::size_t N>
constexpr void put_private_modern(std::array<Row, M> &t, const private_texts<N> &texts) {
    for (std::size_t i = 0; i < PRIVATE_COUNT; i++)
        t[PRIVATE_FIRST + i].modern = {"private", texts.text[i].data()};
}

// Rows 0 to N-1 with their ids and nothing else, for a table that fills in its named rows.
template <typename Row, std::size_t N> constexpr std::array<Row, N> numbered_rows() {
    std::array<Row, N> t{};
    for (std::size_t i = 0; i < N; i++)
        t[i].id = static_cast<int>(i);
    return t;
}
