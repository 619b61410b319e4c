#pragma once

// The keys the game tells apart; any other key is `other`.
enum class Key { left, up, right, down, escape, space, end, other };
