// The section of a descriptor at a position built by the section builder, with the export file
// of the imported sections for an imported one.
#include "section_desc.h"

#include "qimport.h"

int Section_Desc_Values(const Section_Descriptor *d, double x, const double *vector, int mode) {
    Section_Build_Head head;
    Section_Values values{};
    char text[SECTION_TEXT_SIZE];
    if (!Section_Desc_At(d, x, &head, &values, text)) return 0;
    FILE *file = head.profile_class == 99 ? QImport_Open_Export_File("r") : nullptr;
    int r = Section_Build_Model(vector, &head, text, &values, mode, file, nullptr);
    if (file) std::fclose(file);
    return r <= 0 ? 1 : 0;
}
