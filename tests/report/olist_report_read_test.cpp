// A chapter written with every report element (tables, text and check lines, running lists,
// notes, symbols, references, pictures, sketches) must read back whole through the list
// renderer: a malformed block would stop the reader and lose the rest of the list.
#include "olist_para.h"
#include "olist_picture.h"
#include "olist_table.h"
#include "olist_text.h"
#include "plot_fill_sample.h"
#include "plot_stream.h"
#include "sym_levels.h"
#include "vexogrft_render.h"

#include "olist_test_util.h"

#include <gtest/gtest.h>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

TEST(ReportElements, ChapterReadsBackWhole) {
    // Paragraph and format state outlive a single test, so both are reset first; otherwise an
    // indent left by an earlier test would shape this chapter.
    OList_End_Paragraph(nullptr);
    OList_Reset_Paragraph_Format();
    std::string list = olist_test::written([](FILE *f) {
        OList_Write_Title(f, "Nachweise");
        OList_Write_Text(f, "A = %.3f cm\xFD", 12.5);
        OList_Write_Check_Relation(f, "Ausnutzung", 1.2, "<=", 1.0, 2, "", "ok", "nicht erf\x81llt");
        Table_Column *cols = nullptr;
        OList_Table_Columns_Alloc(2, &cols);
        // 2e100 is a special value, not a number: the table prints it as "n.e.", which is looked
        // for again in the text read back.
        static const double v[] = {1.5, 2e100, -3};
        std::snprintf(cols[1].unit, sizeof cols[1].unit, "kN");
        std::snprintf(cols[1].title, sizeof cols[1].title, "V");
        cols[1].width = 6;
        cols[1].decimals = 2;
        cols[1].values = v;
        cols[1].sum = 1;
        static const char *notes[] = {"Hinweis unter der Tabelle"};
        OliTabelle(f, 2, 3, cols, nullptr, nullptr, 0, 0, nullptr, nullptr, 1, notes);
        // The table is written straight from these columns, so they may only be released after the
        // call.
        OList_Table_Columns_Free(&cols);
        OList_Begin_Running_2(0.0, 4.0);
        OList_Running_Item(f, "links");
        OList_Running_Item(f, "rechts");
        OList_End_Running(f);
        OList_Symbols_Clear();
        OList_Symbol_Add("V\xCE\\Ed", "Querkraft");
        OList_Write_Symbols_Listed(f);
        OList_References_Clear();
        OList_Reference_Number("EN 1993-1-8");
        OList_Write_References(f);
        // A note list takes notes only while it is open, so the reset has to come before the add.
        OList_Reset_Note_List(1);
        OList_Add_Note(1, "Notiz im Rahmen");
        OList_Write_Note_List(f, 1, 6.0);
        OList_Write_Framed_Picture(f, 3, 2, "SYMBOL.OCM");
        // Plot_Support is not given the file; it draws into the graphic opened here. The line -1
        // written by hand ends that graphic, and without it the next element would be read as part
        // of the drawing.
        Plot_Begin_Graphic(f, 0, 0, 4, 2, 1, 1, 0, nullptr);
        Plot_Support(2, 1, 0, 64, 1, 1, 1.0);
        std::fprintf(f, " -1\n");
        Plot_Write_Fill_Sample(f);
        // Stands last on purpose: finding it in the text read back shows that the reader got past
        // every element before it.
        OList_Write_Note(f, "Ende des Kapitels");
        // The symbol and reference lists are shared state, so the entries made here are removed
        // before another test counts its own.
        OList_Symbols_Clear();
        OList_References_Clear();
    });
    OliDocument doc = OliRender_Read(list);
    // The reader records why and where it stopped, so a failure points to the line of the
    // malformed block.
    EXPECT_FALSE(doc.broken) << doc.stop_reason << " at line " << doc.stop_line;
    std::string text = OliRender_Text(doc);
    for (const char *t : {"Nachweise", "A = 12.500 cm2", "Ausnutzung", "n.e.", "Hinweis unter der Tabelle", "links",
                          "Querkraft", "[1] EN 1993-1-8", "Notiz im Rahmen", "Schichtdarstelllung",
                          "Ende des Kapitels"})
        EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
