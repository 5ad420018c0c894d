#pragma once

// A side of a station on the board.
enum class SeekDirection { None, Up, Right, Down, Left };
