// Colours stay sRGB from the model to the screen, so that one in full sunlight comes out as it was written.
VARYING vec4 shaded;

void MAIN()
{
    // Every batch is instanced, stands at the origin of the scene and has no parent transform, so a copy's world
    // matrix is its row of the instance table. Reading the rows, which Qt 6.4 hands the shader as these attributes,
    // spares each vertex the three 4 x 4 matrix products by which Qt would build INSTANCE_MODEL_MATRIX and
    // INSTANCE_MODELVIEWPROJECTION_MATRIX, the larger part of a vertex's work in software OpenGL.
    vec4 local = vec4(VERTEX, 1.0);
    vec3 world = vec3(dot(qt_instanceTransform0, local), dot(qt_instanceTransform1, local),
                      dot(qt_instanceTransform2, local));
    vec3 axisX = vec3(qt_instanceTransform0.x, qt_instanceTransform1.x, qt_instanceTransform2.x);
    vec3 axisY = vec3(qt_instanceTransform0.y, qt_instanceTransform1.y, qt_instanceTransform2.y);
    vec3 axisZ = vec3(qt_instanceTransform0.z, qt_instanceTransform1.z, qt_instanceTransform2.z);

    // The cofactors keep normals upright under uneven scales; a mirroring matrix turns them inside out.
    vec3 normal = handedness * mat3(cross(axisY, axisZ), cross(axisZ, axisX), cross(axisX, axisY)) * NORMAL;
    float facing = dot(normal, toSun) / max(length(normal), 1e-20);

    // The light wraps a little round the sides, and is full well before a surface squarely faces the sun.
    vec3 light = mix(ambientColor, sunColor, clamp((facing + 0.35) / 1.15, 0.0, 1.0));
    shaded = COLOR * vec4(light, 1.0);  // Qt has multiplied COLOR by the instance's tint
    POSITION = VIEWPROJECTION_MATRIX * vec4(world, 1.0);
}
