#pragma once

#include <functional>
#include <string_view>

namespace pandolin {

// Takes the next piece of a file's bytes.
using ByteWrite = std::function<void(std::string_view bytes)>;
// Makes a file's bytes, giving them piece by piece to write.
using ByteSource = std::function<void(const ByteWrite& write)>;
// Rewrites a piece of a file's bytes on its way to the file (into another
// encoding, with other line ends), giving the result to write. It is given
// the pieces in order, one at a time, and may keep room from piece to piece.
using ByteRewrite = std::function<void(std::string_view piece, const ByteWrite& write)>;

// Runs source with each piece rewritten on the way to write, on this thread;
// no rewrite gives the pieces as they are.
inline void makeRewritten(const ByteSource& source, const ByteRewrite& rewrite, const ByteWrite& write)
{
    if (!rewrite) {
        source(write);
        return;
    }
    source([&rewrite, &write](std::string_view piece) { rewrite(piece, write); });
}

} // namespace pandolin
