// Bodies of the fuzz targets of the imported sections: arbitrary bytes read as a store file (each
// loaded section walked line by line, looked up for values and written into the export file), as
// an exchange file answered by the cross-section program, and as a section's text turned into
// geometry, reports and shapes. Shared by the libFuzzer entries and the corpus replay test;
// non-zero means a broken result.
#pragma once

#include "qimport.h"
#include "qimport_report.h"

#include "profil_body.h"
#include "profil_geometry.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

inline int QImport_Store_Fuzz_One(const uint8_t *data, size_t size) {
    std::vector<char> bytes(data, data + size);
    bytes.push_back('\0');
    FILE *f = fmemopen(bytes.data(), size ? size : 1, "rb");
    if (!f) return 0;
    QImport_Read_Store(f);
    std::fclose(f);
    int broken = 0;
    for (int k = 1; QImport_Section *s = QImport_Section_At(k); ++k) {
        if (s->length < 0 || s->length > QIMPORT_MAX_TEXT || (s->length > 0) != (s->text != nullptr)) broken = 1;
        if (std::strlen(s->name) != QIMPORT_NAME_LEN) broken = 1;
        if (s->references != 0) broken = 1;
        int count = 0;
        for (const char *kw : {"NODES", "LINES", "NEWLINES", "POLYS", "OBJECT"})
            if (QImport_Seek_Block(s, kw, &count))
                for (int i = 0; i < 100000 && QImport_Next_Line(); ++i) {
                }
        double v = 0;
        QImport_Section_Value(s, ".EY_", &v);
    }
    FILE *out = std::fopen("/dev/null", "w");
    for (int tools = 0; tools < 2 && out; ++tools) QImport_Write_Export(out, tools);
    if (out) std::fclose(out);
    QImport_Free_All_Sections();
    return broken;
}

inline int QImport_Exchange_Fuzz_One(const uint8_t *data, size_t size) {
    std::vector<char> bytes(data, data + size);
    bytes.push_back('\0');
    FILE *f = fmemopen(bytes.data(), size ? size : 1, "rb");
    if (!f) return 0;
    QImport_Section *s = QImport_New_Section();
    QImport_Read_Exchange_Stream(f, s);
    std::fclose(f);
    int broken = 0;
    if (s->type == 0 ? (s->text != nullptr || s->length != 0) : (s->length < 1 || !s->text)) broken = 1;
    if (s->text && s->length > 0 && s->text[s->length - 1] != 0) broken = 1;
    QImport_Rename_Section(s, "Umbenannt");
    FILE *out = std::fopen("/dev/null", "w");
    if (out) {
        QImport_Write_Export(out, 1);
        std::fclose(out);
    }
    QImport_Free_All_Sections();
    return broken;
}

// Arbitrary bytes as the text of an imported section, thin-walled and solid: its geometry, every
// report, the preview, the body and the corner queries of both caches. A geometry whose lines name
// nodes it does not have is broken.
inline int QImport_Section_Fuzz_One(const uint8_t *data, size_t size) {
    const std::string text(reinterpret_cast<const char *>(data), size);
    FILE *out = std::fopen("/dev/null", "w");
    if (!out) return 0;
    int broken = 0;
    for (int type = 1; type <= 2; ++type) {
        QImport_Section *s = QImport_New_Section();
        s->type = type;
        std::snprintf(s->name, sizeof s->name, "%-24.24s", "Fuzz");
        QImport_Set_Section_Text(s, text.c_str(), static_cast<int>(text.size()) + 1);
        if (Profil_Geometry *g = QImport_Build_Geometry(s)) {
            for (int j = 0; j < g->line_count; ++j) {
                const Profil_Geometry_Line *l = g->lines[j];
                if (l->node_a < 0 || l->node_a >= g->node_count || l->node_b < 0 || l->node_b >= g->node_count)
                    broken = 1;
            }
            Profil_Geometry_Free(g);
        }
        for (int options : {0, 15}) QImport_Report_Section_As(out, s, options);
        QImport_Report_Solid(out, s);
        QImport_Draw_Preview(s, 0, 0, 99, 79, 5, 3);
        const double start[3] = {0, 0, 0}, end[3] = {1, 0, 0};
        const Profil_Body_Frame frame = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        QImport_Export_Body(out, s, 1, 0, start, end, &frame);
        double point[3], dir[3];
        int flag;
        const int lines = QImport_Line_Cache(s);
        for (int i = 0; i < lines && i < 50; ++i)
            for (int k = 0; k <= 4; ++k) {
                QImport_Line_Side_Direction(s, i, k, dir);
                QImport_Line_Corner(s, i, k, &flag, point, dir);
            }
        const int polygons = QImport_Polygon_Cache(s);
        if (polygons > 100) broken = 1;
        for (int p = 0; p < polygons; ++p)
            for (int k = 0; k <= QImport_Polygon_Point_Count(s, p) && k < 200; ++k) {
                QImport_Polygon_Edge_Direction(s, p, k, dir);
                QImport_Polygon_Corner(s, p, k, &flag, point, dir);
            }
    }
    std::fclose(out);
    QImport_Free_All_Sections();
    return broken;
}
