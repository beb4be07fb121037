#pragma once

#include <QString>

// The program's pictures, as bundled from assets/: every screen names a picture here, by its
// file's name, so a search for the file finds each place that shows it.
namespace tallowmere::artwork {

inline const QString programIcon = QStringLiteral(":/assets/tallowmere.svg");
inline const QString farmScene = QStringLiteral(":/assets/farm_scene.svg");
inline const QString fillTree = QStringLiteral(":/assets/fill_tree.svg");
inline const QString faceHappy = QStringLiteral(":/assets/face_happy.svg");
inline const QString faceSad = QStringLiteral(":/assets/face_sad.svg");
inline const QString diagramCow = QStringLiteral(":/assets/diagram_cow.svg");
inline const QString diagramDecomposers = QStringLiteral(":/assets/diagram_decomposers.svg");
inline const QString diagramFactory = QStringLiteral(":/assets/diagram_factory.svg");
inline const QString diagramSmoke = QStringLiteral(":/assets/diagram_smoke.svg");
inline const QString diagramTree = QStringLiteral(":/assets/diagram_tree.svg");
inline const QString groundLeft = QStringLiteral(":/assets/ground_left.svg");
inline const QString groundTreeLeft = QStringLiteral(":/assets/ground_tree_left.svg");
inline const QString groundTreeRight = QStringLiteral(":/assets/ground_tree_right.svg");

} // namespace tallowmere::artwork
