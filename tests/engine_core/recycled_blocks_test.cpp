// Recycled storage for short-lived records: a freed block serves the next
// record of its size, live records never share one, and a record made in
// a reused block is a new record.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "engine/core/recycled_blocks.h"

namespace {

struct small_record {
  int value = 7;
  std::string name = "fresh";
};
struct large_record {
  std::array<char, 700> bytes{};
};

TEST(recycled_blocks, a_freed_block_serves_the_next_record_of_its_size_only) {
  auto a = engine::make_recycled<small_record>();
  a->value = 42;
  a->name = "a long name that does not fit in place";
  const void* where = a.get();
  a.reset();
  // A record of another size class does not take it.
  auto other = engine::make_recycled<large_record>();
  EXPECT_NE(static_cast<const void*>(other.get()), where);
  auto b = engine::make_recycled<small_record>();
  EXPECT_EQ(static_cast<const void*>(b.get()), where);
  // Built afresh, nothing of the record before it.
  EXPECT_EQ(b->value, 7);
  EXPECT_EQ(b->name, "fresh");
  // While b lives, the next record gets a block of its own.
  auto c = engine::make_recycled<small_record>();
  EXPECT_NE(c.get(), b.get());
  c->value = 1;
  EXPECT_EQ(b->value, 7);
}

TEST(recycled_blocks, blocks_wait_on_their_list_until_taken) {
  const std::size_t bytes = 3 * engine::recycled_blocks::k_step;
  const std::size_t before = engine::recycled_blocks::spare(bytes);
  void* p = engine::recycled_blocks::take(bytes);
  void* q = engine::recycled_blocks::take(bytes);
  ASSERT_NE(p, q);
  engine::recycled_blocks::give(p, bytes);
  engine::recycled_blocks::give(q, bytes);
  EXPECT_EQ(engine::recycled_blocks::spare(bytes), before + 2);
  // Last in, first out; each block handed out once.
  EXPECT_EQ(engine::recycled_blocks::take(bytes), q);
  EXPECT_EQ(engine::recycled_blocks::take(bytes), p);
  EXPECT_EQ(engine::recycled_blocks::spare(bytes), before);
  engine::recycled_blocks::give(p, bytes);
  engine::recycled_blocks::give(q, bytes);
}

}  // namespace
