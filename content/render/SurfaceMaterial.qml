import QtQuick
import QtQuick3D

// Vertex colours under the view's sun. Qt hands these properties to the shaders.
CustomMaterial {
    required property Model owner
    property vector3d toSun: owner.view.toSun
    property vector3d sunColor: owner.lit ? owner.view.sunColor : Qt.vector3d(1, 1, 1)
    property vector3d ambientColor: owner.lit ? owner.view.ambientColor : Qt.vector3d(1, 1, 1)
    property real handedness: owner.mirrored ? 1 : -1

    shadingMode: CustomMaterial.Unshaded
    vertexShader: "surface.vert"
    fragmentShader: "surface.frag"
    cullMode: owner.doubleSided ? Material.NoCulling
            : owner.mirrored ? Material.FrontFaceCulling : Material.BackFaceCulling
}
