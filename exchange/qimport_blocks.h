// The blocks of an imported section's text that its geometry, reports and corner queries read:
// the line model (NODES and LINES), the wall lines (NEWLINES) and outline polygons (POLYS,
// NEWPOLYS), each read whole or not at all.
#pragma once

#include "qimport_store.h"

#include <string>
#include <unordered_map>
#include <vector>

struct QImport_Node_Record {
    int number;
    double y, z;
};
// A line of the LINES block with the positions of its nodes in the node list.
struct QImport_Line_Record {
    int number, a, b;
    double t;
};
// One record of the NEWLINES block: its 17 fields.
struct QImport_Wall_Record {
    int number, node_a, node_b, kind;
    double t_a, t_b, sagitta, r_a1, r_a2, r_b1, r_b2, angle_a, angle_b;
};
// A point of an outline polygon; bulge: arc rise per unit chord length towards the next point.
struct QImport_Polygon_Point {
    double y, z, bulge;
};
struct QImport_Polygon {
    int kind;
    std::vector<QImport_Polygon_Point> points;
};

// The next line of the block QImport_Seek_Block found, without its line end; false at the end.
bool QImport_Block_Line(std::string &line);
// Every reader takes a record with a number that is not finite for malformed.
// NODES and LINES: false when a block is missing or short, a record is malformed or a line names a
// node that does not exist.
bool QImport_Read_Line_Model(const QImport_Section *section, std::vector<QImport_Node_Record> &nodes,
                             std::vector<QImport_Line_Record> &lines);
// NODES alone.
bool QImport_Read_Nodes(const QImport_Section *section, std::vector<QImport_Node_Record> &nodes);
// The position of every node number in the node list (the first node of a number counts).
std::unordered_map<int, int> QImport_Node_Positions(const std::vector<QImport_Node_Record> &nodes);
// NEWLINES up to its closing record: false when the block is missing or a record is malformed.
bool QImport_Read_Walls(const QImport_Section *section, std::vector<QImport_Wall_Record> &walls);
// The count + 1 polygons after the block line (POLYS: "%d%lf%lf%lf" points; PICTURE: "%lf%lf"
// points, bulge 0), at most max_polygons of them: false when a polygon is short or malformed.
bool QImport_Read_Polygons(int count, bool numbered, int max_polygons, std::vector<QImport_Polygon> &polygons);
// NEWPOLYS: polygons with their kind up to the closing header.
bool QImport_Read_New_Polygons(const QImport_Section *section, std::vector<QImport_Polygon> &polygons);
// The centroid of the VALUES block (0 where a value is missing or not finite).
void QImport_Centroid(const QImport_Section *section, double *ey, double *ez);
