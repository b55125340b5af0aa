// Print library: number formatting for output-list tables (formatNumber).
#pragma once
