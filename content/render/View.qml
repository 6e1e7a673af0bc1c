import QtQuick
import QtQuick3D

// What one camera sees. The engine sets the properties and adds a Batch for each surface.
View3D {
    id: view

    required property bool transparent
    property alias eye: lens.position
    property alias heading: lens.rotation
    property alias fieldOfView: lens.fieldOfView
    property alias nearPlane: lens.clipNear
    property alias farPlane: lens.clipFar
    property vector3d background
    property vector3d toSun
    property vector3d sunColor
    property vector3d ambientColor

    visible: false
    transformOrigin: Item.TopLeft
    camera: lens
    environment: SceneEnvironment {
        backgroundMode: view.transparent ? SceneEnvironment.Transparent : SceneEnvironment.Color
        clearColor: Qt.rgba(view.background.x, view.background.y, view.background.z, 1)
        // Drawn larger and scaled down rather than multisampled: in software OpenGL the resolve of multisampling
        // needs shaders of its own, compiled at every start, and a frame of the square costs more with it.
        antialiasingMode: SceneEnvironment.SSAA
        antialiasingQuality: SceneEnvironment.High
    }

    PerspectiveCamera { id: lens }
}
