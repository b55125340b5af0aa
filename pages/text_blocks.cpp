// Writing and reading of the text blocks of the exchange files, with the small copy, size and free
// helpers of free texts. The reader keeps to the announced length even when a damaged file holds
// longer chunks.
#include "text_blocks.h"

#include "kit_text.h"

#include <cstdlib>
#include <cstring>

namespace {
constexpr int kChunk = 100;
constexpr int kMaxChunks = 100000;
}

void TextBlock_Write(FILE *file, const char *text) {
    if (!file) return;
    int n = text ? (int)std::strlen(text) : 0;
    std::fprintf(file, "TXB%d\n", n);
    for (int at = 0; at < n; at += kChunk) {
        int len = n - at < kChunk ? n - at : kChunk;
        std::fputc(0xAE, file);
        for (int i = 0; i < len; ++i) std::fputc(text[at + i] == '\n' ? 0x01 : (unsigned char)text[at + i], file);
        std::fputc(0xAF, file);
        std::fputc('\n', file);
    }
}

char *TextBlock_Read(FILE *file) {
    if (!file) return nullptr;
    int c;
    do c = std::fgetc(file);
    while (c == '\n' || c == ' ');
    if (c != 'T') return nullptr;
    int length = 0;
    if (std::fscanf(file, "XB%d", &length) != 1 || length <= 0) return nullptr;
    char *text = static_cast<char *>(std::malloc((size_t)length + 1));
    if (!text) return nullptr;
    text[0] = '\0';
    int have = 0;
    char chunk[256];
    for (int k = 0; k < kMaxChunks; ++k) {
        int got = Kit_Read_Guillemet_String(file, chunk);
        if (got < 0) break;
        int missing = length - have;
        int take = got < missing ? got : missing;  // never beyond the announced length
        for (int i = 0; i < take; ++i) text[have + i] = chunk[i] == 0x01 ? '\n' : chunk[i];
        have += take;
        text[have] = '\0';
        if (got >= missing) break;
    }
    return text;
}

char *TextBlock_Copy_Part(const char *text, int n) {
    if (n < 0) n = 0;
    char *buf = static_cast<char *>(std::calloc((size_t)n + 1, 1));
    if (!buf) return nullptr;
    if (!text) {
        if (n > 0) buf[0] = '\n';
    } else {
        std::strncpy(buf, text, (size_t)n);
    }
    return buf;
}

int TextBlock_Size(const char *text) { return text ? (int)std::strlen(text) + 1 : 0; }

char *TextBlock_Free(char *text) {
    std::free(text);
    return nullptr;
}
