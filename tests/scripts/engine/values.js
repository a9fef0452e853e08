// Engine value types and scene objects from scripts.
const { engine } = require('native');
const { Vector2, Vector3, Quaternion, Color, Rect, SceneObject, ByteArray } = engine;

test('vectors are values', () => {
  const a = new Vector2(3, 4);
  check('fields', a.x === 3 && a.y === 4);
  check('property', a.magnitude === 5);
  const b = a.normalized;
  b.x = 10;
  check('a copy comes back', a.x === 3);
  a.Set(1, 2);
  check('an instance method stores the receiver back', a.x === 1 && a.y === 2);
  check('all-zero form', new Vector2().x === 0 && new Vector2().y === 0);
  check('static', Vector3.Dot(new Vector3(1, 2, 3), new Vector3(1, 1, 1)) === 6);
  check('default third component', new Vector3(1, 2).z === 0);
});
test('the all-zero quaternion is not the identity', () => {
  const q = new Quaternion();
  check('zero w', q.w === 0);
  check('identity w', Quaternion.identity.w === 1);
});
check('colour default alpha', new Color(1, 0, 0).a === 1);
check('rect contains', new Rect(0, 0, 10, 10).Contains(new Vector2(5, 5)));
expectThrows('vector constructor with one argument', () => new Vector2(1), 'invalid arguments to engine.Vector2 constructor');

test('scene objects keep identity and reach their transform', () => {
  const o = new SceneObject('probe');
  check('name', o.name === 'probe');
  check('same transform object', o.transform === o.transform);
  o.transform.localPosition = new Vector3(1, 2, 3);
  check('position', o.transform.localPosition.y === 2);
  check('transform reaches back', o.transform.gameObject === o);
  SceneObject.Destroy(o);
});

test('native byte arrays', () => {
  const b = new ByteArray(4);
  b.set_Item(1, 300);
  check('length', b.Length === 4);
  check('byte wraps', b.get_Item(1) === 44);
  expectThrows('index out of range', () => b.get_Item(4), 'native exception:Index was outside the bounds');
  // Lengths are 32-bit: a longer array is refused before anything is allocated.
  expectThrows('longer than a 32-bit length', () => new ByteArray(2147483648), 'native exception:Arithmetic operation resulted in an overflow.');
  expectThrows('a terabyte', () => new ByteArray(1e12), 'native exception:Arithmetic operation resulted in an overflow.');
});
