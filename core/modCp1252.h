#pragma once
// Code page 1252, the code of every text file the program writes and reads, byte by character:
// the one table behind the Qt text files (core/Textdatei) and the Qt-free file writers.
// Standard library only, and only this header, so that the calculation libraries can use it.
//
// The code page differs from Latin-1 only in 0x80–0x9F. The five bytes it leaves unassigned
// stand for the C1 controls of the same number (as Windows reads them), so that every byte reads
// as a character and writes back as the same byte.

namespace pelagrix {

inline constexpr char32_t CP1252_80_9F[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The character of a byte.
constexpr char32_t Cp1252_Zeichen(unsigned char b)
{
    return b >= 0x80 && b < 0xA0 ? CP1252_80_9F[b - 0x80] : char32_t(b);
}

// The byte of a character, -1 when the code page cannot carry it.
constexpr int Cp1252_Byte(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (int i = 0; i < 32; ++i)
        if (CP1252_80_9F[i] == c) return 0x80 + i;
    return -1;
}

}  // namespace pelagrix
