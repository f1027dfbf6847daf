#pragma once

#include "storage/archive/ArchiveWorkArea.h"

/// The compression methods. Their streams have no header, size or end marker of their own.
/// A decoder throws ELZHBadDecodeTable for a stream that is malformed or that ends far too soon.
namespace pelmora {

/// Run-length coding.
void EncodeRle(TArchiveWorkArea& pump);
void DecodeRle(TArchiveWorkArea& pump);

/// Matches within 4 KiB, under one adaptive Huffman code.
void EncodeLzh(TArchiveWorkArea& pump);
void DecodeLzh(TArchiveWorkArea& pump, std::size_t unpackedSize);

/// The -lh5- format: matches within 8 KiB, under fixed Huffman codes for each block.
void EncodeLh5(TArchiveWorkArea& pump);
void DecodeLh5(TArchiveWorkArea& pump, std::size_t unpackedSize);

} // namespace pelmora
