// What a method in words came to, for the engine's paths that try the words before GMP numbers.
#pragma once

// The result written, a zero determinant, or a value that left the words, for a method on GMP
// numbers to take over.
enum class InWords { written, singular, overflowed };
