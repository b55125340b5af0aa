// The pages of the connection of one side, the load pages with their table editor and the
// exchange actions, as the register drawers and the main loop call them.
#pragma once

#include "konsole_exchange.h"
#include "konsole_load_pages.h"
#include "konsole_page_connection.h"
