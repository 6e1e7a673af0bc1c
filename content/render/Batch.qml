import QtQuick
import QtQuick3D

// The copies of one surface. The engine gives it its geometry and its table of instances.
Model {
    id: batch

    required property View view
    property bool lit
    property bool blended
    property bool doubleSided
    property bool mirrored
    property bool faded
    // How far ahead of the camera the farthest copy is.
    property real distance

    parent: view.scene
    // Qt draws see-through models from far to near, but to Qt all batches stand at the origin. Faded ones come last.
    depthBias: faded ? -2 : distance
    materials: SurfaceMaterial {
        owner: batch
        sourceBlend: batch.blended || batch.faded ? CustomMaterial.One : CustomMaterial.NoBlend
        destinationBlend: batch.blended || batch.faded ? CustomMaterial.OneMinusSrcAlpha : CustomMaterial.NoBlend
    }

    // Writes depth only, just before, so that a faded figure shows its nearest surface and not its own insides.
    Model {
        visible: batch.faded
        geometry: batch.geometry
        instancing: batch.instancing
        depthBias: -1
        materials: SurfaceMaterial {
            owner: batch
            sourceBlend: CustomMaterial.Zero
            destinationBlend: CustomMaterial.One
            depthDrawMode: Material.AlwaysDepthDraw
        }
    }
}
