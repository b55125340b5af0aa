// The active national annex's EN 1993 and EN 1999 blocks. Until annex files are loaded, the
// active annex is the set of recommended values, made once on first use.
#include "nad_active.h"

static Nad_EC3_Block _ec3;
static Nad_EC9_Block _ec9;
static int _ready = 0;

static void _Ensure_Defaults(void)
{
    if (_ready) return;
    Nad_EC3_Defaults(&_ec3);
    Nad_EC9_Defaults(&_ec9);
    _ready = 1;
}

Nad_EC3_Block *Nad_Get_EC3_Block(void)
{
    _Ensure_Defaults();
    return &_ec3;
}

Nad_EC9_Block *Nad_Get_EC9_Block(void)
{
    _Ensure_Defaults();
    return &_ec9;
}

void Nad_Test_Set_Variant(int variant)
{
    _Ensure_Defaults();
    _ec3.option = variant;
    _ec9.option = variant;
}
