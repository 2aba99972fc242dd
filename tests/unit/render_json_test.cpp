// The JSON renderer's guards that no decoder reaches: a field name given
// twice in one object, and reports with no packet open. Each scenario writes
// through the listing's writer, so it runs in a child process that collects it.
#include "emit/emit.h"

#include "child_run.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string rendered(void (*reports)()) {
    child::Result r = child::run_raw("", [&] {
        render_json::start();
        reports();
        render_json::finish();
    });
    EXPECT_EQ(r.status, 0);
    return r.out;
}

constexpr emit::named SIG = {"signature", "Signature Packet"};
constexpr emit::field FORMAT = {"format", "Format"};
// The first line of every run: the schema and its version.
#define SCHEMA_LINE "{\"schema\":\"quelpix-json\",\"version\":2}\n"

TEST(RenderJson, NameTwiceGetsASuffix) {
    EXPECT_EQ(rendered([] {
                  emit::packet_begin(true);
                  emit::packet_header(2, SIG, 5, false, 0);
                  emit::text(FORMAT, "a");
                  emit::text(FORMAT, "b");
                  emit::size(FORMAT, 1);
                  emit::size(FORMAT, 2);
                  emit::packet_end();
              }),
              SCHEMA_LINE
              "{\"tag\":2,\"name\":\"signature\",\"header\":\"new\",\"depth\":0,\"length\":5,"
              "\"format\":\"a\",\"format_2\":\"b\",\"format_length\":1,\"format_length_2\":2}\n"
              "{\"end\":\"complete\"}\n");
}

TEST(RenderJson, ReportsBetweenPacketsWriteNothing) {
    EXPECT_EQ(rendered([] {
                  emit::text(FORMAT, "a");
                  emit::size(FORMAT, 1);
                  emit::note(emit::note_id::mdc);
                  emit::value(emit::value_kind::pub_alg, 1, nullptr);
                  emit::chunk(3, false);
                  emit::group_begin(emit::group::secret_part);
                  emit::group_end(emit::group::secret_part);
                  emit::open(FORMAT);
                  emit::part("x");
                  emit::close();
                  emit::open(FORMAT);
                  emit::part_yes_no(true, "Yes");
                  emit::close();
                  emit::open(FORMAT);
                  emit::part_flags(1, 0x80, "Human-readable", nullptr, 0);
                  emit::close();
                  emit::flag(emit::value_kind::key_flag, 0x400, nullptr);
                  emit::no_flags(emit::value_kind::feature);
                  emit::packet_end();
              }),
              SCHEMA_LINE "{\"end\":\"complete\"}\n");
}

} // namespace
