// A headless general connection page: the page state reset around each test, the record released
// from its page units at the end, and a build that converts the record and builds its page the
// way the connection program does (x 10, first row 20, row step 20, half step 10, right edge 1000).
#pragma once

#include "genconn_pages.h"
#include "page_block_fixture.h"

template <class R> struct GenConn_Page_Test : Page_Block_Test {
    using To_Page = void (*)(R *);
    using Builder = void (*)(R *, int, int, int *, int, int, int, int);
    R r{};
    int end = 0;  // the y the page returned
    void SetUp() override
    {
        Page_Block_Test::SetUp();
        GenConn_Reset_Page_State();
    }
    void TearDown() override
    {
        GenConn_Mark_Page_Units(&r, 0);
        GenConn_Reset_Page_State();
        Page_Block_Test::TearDown();
    }
    void build_page(To_Page to_page, Builder page, int editable)
    {
        SvArea_Clear(h);
        Gfx_Reset_Page_Item_List();
        to_page(&r);
        int y = 20;
        page(&r, h, 10, &y, 20, 10, 1000, editable);
        end = y;
    }
};
